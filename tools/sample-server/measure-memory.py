#!/usr/bin/env python3
"""Measures the sample server's memory while many clients leave a large body
unfinished: starts build/bin/sample-server, opens CONNECTIONS connections that
each announce an 8 MB body and send 7.5 MB of it, and prints the server's
VmRSS and VmHWM (peak) before, while they wait, and after they have gone.

    tools/sample-server/measure-memory.py [BUILD_DIR] [CONNECTIONS]
"""
import os
import re
import socket
import subprocess
import sys
import tempfile
import threading
import time

build = sys.argv[1] if len(sys.argv) > 1 else "build"
count = int(sys.argv[2]) if len(sys.argv) > 2 else 100
announced = 8 * 1024 * 1024
sent = 7 * 1024 * 1024 + 512 * 1024


def memory(pid):
    status = open(f"/proc/{pid}/status").read()
    return {k: int(re.search(rf"{k}:\s+(\d+) kB", status).group(1)) // 1024 for k in ("VmRSS", "VmHWM")}


with tempfile.TemporaryDirectory() as data:
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    server = subprocess.Popen([f"{build}/bin/sample-server", "--port", "0", "--data-dir", data],
                              stderr=subprocess.PIPE, text=True, env=env)
    port = None
    while port is None:
        found = re.search(r"listening on 127\.0\.0\.1:(\d+)", server.stderr.readline())
        port = found and int(found.group(1))
    print("at start", memory(server.pid))

    sockets = []
    answers = {}

    def client(i):
        s = socket.create_connection(("127.0.0.1", port))
        sockets.append(s)
        head = (f"POST /x/upload HTTP/1.1\r\nHost: x\r\nContent-Type: application/octet-stream\r\n"
                f"Content-Length: {announced}\r\n\r\n").encode()
        try:
            s.sendall(head + b"u" * sent)
        except OSError:
            pass  # refused and closed while sending; the answer may still be there
        s.settimeout(5)
        try:
            answers[i] = s.recv(64).split(b"\r\n")[0].decode() or "(closed without an answer)"
        except socket.timeout:
            answers[i] = "(held: no answer yet)"
        except OSError as e:
            answers[i] = f"({e.strerror})"

    threads = [threading.Thread(target=client, args=(i,)) for i in range(count)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    print("with", count, "unfinished bodies", memory(server.pid))
    tally = {}
    for a in answers.values():
        tally[a] = tally.get(a, 0) + 1
    print("answers", tally)
    for s in sockets:
        s.close()
    time.sleep(3)
    print("after they went", memory(server.pid))
    server.terminate()
    server.wait()
