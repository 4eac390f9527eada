#!/usr/bin/env python3
"""An X display without the XInput extension, in front of a real one.

Usage: no_xinput.py DISPLAY_NUMBER

Xvfb cannot leave XInput out, so this relays the X protocol between its
clients and the X server of DISPLAY_NUMBER and hides that extension:
QueryExtension answers "not present" for it and ListExtensions leaves it
out. MIT-SHM is hidden too, as a relay passes no file descriptors (clients
then send their pictures in the protocol, as over a network). Everything
else goes through unchanged. It takes a free display
number of its own, prints it on stdout once clients can connect, and runs
until it is stopped.
"""
import os
import signal
import socket
import struct
import sys
import threading

HIDDEN = (b"XInputExtension", b"MIT-SHM")
QUERY_EXTENSION = 98
LIST_EXTENSIONS = 99


def pad(n):
    return (4 - n % 4) % 4


def read_exactly(sock, n):
    data = b""
    while len(data) < n:
        chunk = sock.recv(n - len(data))
        if not chunk:
            raise EOFError
        data += chunk
    return data


class Relay:
    """One client's connection, relayed both ways."""

    def __init__(self, client, server_path):
        self.client = client
        self.server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.server.connect(server_path)
        self.order = "<"
        self.asked = {}  # sequence number (16 bits) -> request to rewrite the reply of
        self.lock = threading.Lock()

    def close(self):
        for s in (self.client, self.server):
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            s.close()

    def requests(self):
        try:
            head = read_exactly(self.client, 12)
            self.order = "<" if head[0:1] == b"l" else ">"
            n, d = struct.unpack(self.order + "HH", head[6:10])
            self.server.sendall(head + read_exactly(self.client, n + pad(n) + d + pad(d)))
            seq = 0
            while True:
                head = read_exactly(self.client, 4)
                opcode = head[0]
                length = struct.unpack(self.order + "H", head[2:4])[0]
                if length == 0:  # BIG-REQUESTS: the length follows
                    extra = read_exactly(self.client, 4)
                    length = struct.unpack(self.order + "I", extra)[0]
                    head += extra
                body = read_exactly(self.client, length * 4 - len(head))
                seq = (seq + 1) & 0xFFFF
                if opcode == QUERY_EXTENSION:
                    size = struct.unpack(self.order + "H", body[0:2])[0]
                    if body[4:4 + size] in HIDDEN:
                        with self.lock:
                            self.asked[seq] = QUERY_EXTENSION
                elif opcode == LIST_EXTENSIONS:
                    with self.lock:
                        self.asked[seq] = LIST_EXTENSIONS
                self.server.sendall(head + body)
        except (EOFError, OSError):
            pass
        self.close()

    def replies(self):
        try:
            head = read_exactly(self.server, 8)
            length = struct.unpack(self.order + "H", head[6:8])[0]
            self.client.sendall(head + read_exactly(self.server, length * 4))
            while True:
                msg = read_exactly(self.server, 32)
                kind = msg[0] & 0x7F
                if kind in (1, 35):  # a reply, a generic event: more follows
                    extra = struct.unpack(self.order + "I", msg[4:8])[0]
                    msg += read_exactly(self.server, extra * 4)
                if msg[0] == 1:
                    seq = struct.unpack(self.order + "H", msg[2:4])[0]
                    with self.lock:
                        asked = self.asked.pop(seq, None)
                    if asked == QUERY_EXTENSION:
                        msg = msg[:8] + b"\0\0\0\0" + msg[12:]  # not present, no opcodes
                    elif asked == LIST_EXTENSIONS:
                        msg = self.without_hidden(msg)
                self.client.sendall(msg)
        except (EOFError, OSError):
            pass
        self.close()

    def without_hidden(self, msg):
        names, at = [], 32
        for _ in range(msg[1]):
            size = msg[at]
            names.append(msg[at + 1:at + 1 + size])
            at += 1 + size
        names = [n for n in names if n not in HIDDEN]
        body = b"".join(bytes([len(n)]) + n for n in names)
        body += b"\0" * pad(len(body))
        return (msg[0:1] + bytes([len(names)]) + msg[2:4] +
                struct.pack(self.order + "I", len(body) // 4) + msg[8:32] + body)


def listen():
    """A free display number, its lock file taken as X servers take it."""
    for number in range(150, 400):
        lock = "/tmp/.X%d-lock" % number
        path = "/tmp/.X11-unix/X%d" % number
        if os.path.exists(path):
            continue
        try:
            fd = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
        except FileExistsError:
            continue
        os.write(fd, b"%10d\n" % os.getpid())
        os.close(fd)
        socks = []
        try:
            for name in ("\0" + path, path):  # Xlib tries the abstract name first
                s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                s.bind(name)
                s.listen(16)
                socks.append(s)
        except OSError:
            for s in socks:
                s.close()
            os.unlink(lock)
            continue
        return number, socks, (lock, path)
    sys.exit("no_xinput: no free display number")


def main():
    server_path = "/tmp/.X11-unix/X%s" % sys.argv[1].lstrip(":")
    number, socks, files = listen()

    def leave(*_):
        for f in files:
            try:
                os.unlink(f)
            except OSError:
                pass
        os._exit(0)

    signal.signal(signal.SIGTERM, leave)
    signal.signal(signal.SIGINT, leave)

    def accept(sock):
        while True:
            client, _ = sock.accept()
            try:
                relay = Relay(client, server_path)
            except OSError:
                client.close()
                continue
            threading.Thread(target=relay.requests, daemon=True).start()
            threading.Thread(target=relay.replies, daemon=True).start()

    for s in socks:
        threading.Thread(target=accept, args=(s,), daemon=True).start()
    print(number, flush=True)
    signal.pause()
    leave()


if __name__ == "__main__":
    main()
