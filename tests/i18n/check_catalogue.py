"""The catalogues are complete: lupdate, run over the sources into a copy of
each translations/*.ts, finds no text without a finished translation and no
entry whose text the sources no longer have. Each translation keeps its
source's access key ('&') and number ('%1'), and every text is in the one
context the window layer looks texts up in.

Usage: check_catalogue.py <lupdate> <source-root> [lupdate options...]
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

lupdate, root, *options = sys.argv[1:]
# Obsolete entries are what this test looks for: keep them.
options = [o for o in options if o != '-no-obsolete']


def text_of(element):
    """The text of a <source> or <translation>, its <byte> elements included."""
    if element is None:
        return ''
    out = element.text or ''
    for child in element:
        if child.tag == 'byte':
            out += chr(int(child.get('value').lstrip('x'), 16))
        out += child.tail or ''
    return out


def access_key(text):
    return text.replace('&&', '').count('&')


failures = []
catalogues = sorted(glob.glob(os.path.join(root, 'translations', '*.ts')))
if not catalogues:
    failures.append('no catalogue in translations/')
with tempfile.TemporaryDirectory() as work:
    for catalogue in catalogues:
        name = os.path.basename(catalogue)
        copy = os.path.join(work, name)
        shutil.copy(catalogue, copy)
        run = subprocess.run([lupdate, '-recursive', os.path.join(root, 'src'), *options,
                              '-ts', copy], capture_output=True, text=True)
        if run.returncode != 0:
            failures.append(f'{name}: lupdate failed:\n{run.stdout}{run.stderr}')
            continue
        for context in ET.parse(copy).getroot().iter('context'):
            where = context.findtext('name')
            for message in context.iter('message'):
                source = text_of(message.find('source'))
                translation = message.find('translation')
                state = translation.get('type') if translation is not None else 'missing'
                text = text_of(translation)
                said = f'{name}: {source!r}'
                if state in ('obsolete', 'vanished'):
                    failures.append(f'{said}: no longer in the sources ({state})')
                elif state == 'unfinished' or not text:
                    failures.append(f'{said}: no finished translation')
                elif where != 'zz':
                    failures.append(f'{said}: in context {where!r}, not "zz": '
                                    'the game looks its texts up in "zz" only')
                elif access_key(source) != access_key(text):
                    failures.append(f'{said}: {text!r} does not keep its access key')
                elif source.count('%1') != text.count('%1'):
                    failures.append(f'{said}: {text!r} does not keep its number %1')
for failure in failures:
    print('FAIL:', failure)
if not failures:
    print(f'{len(catalogues)} catalogue(s) complete')
sys.exit(1 if failures else 0)
