"""The catalogues are complete: lupdate, run over the sources into a copy of
each translations/*.ts, finds no text without a finished translation and no
entry whose text the sources no longer have. Each translation keeps its
source's access key ('&') and number ('%1'), is not the French text, nor
the English one, left as it was (unless a translator's comment says the word is the same in that
language), and every text is in the one context the window layer looks
texts up in. No text is a bare number: those are shown as they are. Each language also has what the game and its tests need
beside the catalogue: its texts file for the language probe and its title
pictures, listed in the resources.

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
# A new catalogue starts as a copy of the English one: what is left of it
# untranslated is found by its English text.
english_name = 'zigzard2_en.ts'
english = {}
if os.path.exists(os.path.join(root, 'translations', english_name)):
    for message in ET.parse(os.path.join(root, 'translations', english_name)).getroot().iter('message'):
        english[text_of(message.find('source'))] = text_of(message.find('translation'))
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
                elif source.strip('-0123456789.,') == '':
                    failures.append(f'{said}: a number is shown as it is, in every language '
                                    '(the window layer does not look numbers up)')
                elif where != 'zz':
                    failures.append(f'{said}: in context {where!r}, not "zz": '
                                    'the game looks its texts up in "zz" only')
                elif access_key(source) != access_key(text):
                    failures.append(f'{said}: {text!r} does not keep its access key')
                elif source.count('%1') != text.count('%1'):
                    failures.append(f'{said}: {text!r} does not keep its number %1')
                elif text == source and not message.findtext('translatorcomment'):
                    failures.append(f'{said}: still the French text (if it is the same in '
                                    'this language, say so in a translator comment)')
                elif (name != english_name and text == english.get(source)
                      and not message.findtext('translatorcomment')):
                    failures.append(f'{said}: still the English text {text!r} (if it is the '
                                    'same in this language, say so in a translator comment)')
        language = name[len('zigzard2_'):-len('.ts')]
        declared = ET.parse(catalogue).getroot().get('language')
        if declared != language:
            failures.append(f'{name}: says it is language {declared!r}, not {language!r}')
        texts = os.path.join(root, 'tests', 'i18n', f'texts_{language}.txt')
        if not os.path.exists(texts):
            failures.append(f'{name}: no {os.path.relpath(texts, root)} for the language probe')
        with open(os.path.join(root, 'resources', 'zigzard2.qrc'), encoding='utf-8') as qrc:
            listed = qrc.read()
        for picture in (f'images/title_{language}.png', f'images/title_{language}@2x.png'):
            if not os.path.exists(os.path.join(root, 'resources', picture)):
                failures.append(f'{name}: no resources/{picture} (ninja pictures draws it)')
            elif f'<file>{picture}</file>' not in listed:
                failures.append(f'{name}: resources/zigzard2.qrc does not list {picture}')
for failure in failures:
    print('FAIL:', failure)
if not failures:
    print(f'{len(catalogues)} catalogue(s) complete')
sys.exit(1 if failures else 0)
