#!/usr/bin/env python3
"""Measures pastura3-server against strangers, on 127.0.0.1 only.

  1. memory: a host opens a room; 20 watchers ask for the log 20 times a
     second for 30 s and read nothing. Prints the server's resident memory
     before and after (VmRSS, VmHWM) and how many watchers it dropped.
  2. idle: 1,000 connections say hello and nothing more; then the time a new
     player takes to join (connect, hello, join, until the seat is given),
     with the per-address cap at 1,000 (standing for a thousand machines)
     and at its default.
  3. guesses: one address guesses a room's password as fast as it can for
     10 s; prints the guesses a second that got an answer ("wrong password")
     and those refused unanswered because the address has to wait.
  4. descriptors: a server held to 64 descriptors gets 100 connections;
     prints its CPU over 3 s (it must not spin), then whether a player joins
     once the connections are gone.

Usage: scripts/server_measure.py [--server PATH] [--only memory,idle,guesses,descriptors]
                                 [--seconds S]
PATH defaults to build/release/src/net/pastura3-server, else the test build's.
Every loop is bounded; it takes about two minutes and is not part of ctest.
"""
import argparse
import base64
import json
import os
import re
import resource
import socket
import struct
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def new_game():
    names = ["Player%d" % (i + 1) for i in range(10)]
    return {"action": "new_game", "flag": True, "text": "5", "names": names,
            "choices": "HHHHC-----"}


class Client:
    """A WebSocket client on a plain socket: masked text frames out, frames in."""

    def __init__(self, port, rcvbuf=0, timeout=10):
        self.s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        if rcvbuf:
            self.s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, rcvbuf)
        self.s.settimeout(timeout)
        self.s.connect(("127.0.0.1", port))
        key = base64.b64encode(os.urandom(16)).decode()
        self.s.sendall(("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
                        "Connection: Upgrade\r\nSec-WebSocket-Key: %s\r\n"
                        "Sec-WebSocket-Version: 13\r\n\r\n" % key).encode())
        self.buf = b""
        while b"\r\n\r\n" not in self.buf:
            chunk = self.s.recv(4096)
            if not chunk:
                raise ConnectionError("closed during the handshake")
            self.buf += chunk
        head, self.buf = self.buf.split(b"\r\n\r\n", 1)
        if b" 101 " not in head.split(b"\r\n")[0]:
            raise ConnectionError(head.split(b"\r\n")[0].decode())

    def send(self, message):
        data = json.dumps(message).encode()
        mask = os.urandom(4)
        n = len(data)
        head = bytes([0x81])
        if n < 126:
            head += bytes([0x80 | n])
        elif n < 65536:
            head += bytes([0x80 | 126]) + struct.pack(">H", n)
        else:
            head += bytes([0x80 | 127]) + struct.pack(">Q", n)
        body = bytes(b ^ mask[i % 4] for i, b in enumerate(data))
        self.s.sendall(head + mask + body)

    def _need(self, n):
        while len(self.buf) < n:
            chunk = self.s.recv(65536)
            if not chunk:
                raise ConnectionError("closed")
            self.buf += chunk

    def receive(self):
        """The next text message as a dict; None for a close frame."""
        while True:
            self._need(2)
            opcode, n = self.buf[0] & 0x0F, self.buf[1] & 0x7F
            at = 2
            if n == 126:
                self._need(4)
                n, at = struct.unpack(">H", self.buf[2:4])[0], 4
            elif n == 127:
                self._need(10)
                n, at = struct.unpack(">Q", self.buf[2:10])[0], 10
            self._need(at + n)
            payload, self.buf = self.buf[at:at + n], self.buf[at + n:]
            if opcode == 8:
                return None
            if opcode == 1:
                return json.loads(payload)

    def until(self, kind):
        while True:
            m = self.receive()
            if m is None or m.get("type") in (kind, "error"):
                return m

    def close(self):
        self.s.close()


class Server:
    def __init__(self, path, args=(), nofile=None):
        def limit():
            if nofile:
                resource.setrlimit(resource.RLIMIT_NOFILE, (nofile, nofile))
        # A build with the address sanitizer keeps freed memory aside: not here.
        env = dict(os.environ, ASAN_OPTIONS="detect_leaks=0:quarantine_size_mb=0")
        self.p = subprocess.Popen([path, "--listen", "127.0.0.1", "--port", "0", "--no-discovery",
                                   "--log-level", "info"] + list(args),
                                  stderr=subprocess.PIPE, env=env, preexec_fn=limit, text=True)
        deadline = time.time() + 30
        self.port = 0
        while not self.port and time.time() < deadline:
            line = self.p.stderr.readline()
            found = re.search(r"listening on \S+ port (\d+)", line)
            if found:
                self.port = int(found.group(1))
        if not self.port:
            self.stop()
            raise RuntimeError("the server did not say its port")
        # The log goes to a file from now on, so that a full pipe never stops it.
        self.log = tempfile.NamedTemporaryFile("w+", prefix="pastura3-server-", suffix=".log")
        self.drain = subprocess.Popen(["cat"], stdin=self.p.stderr, stdout=self.log)

    def logged(self, text):
        self.log.flush()
        with open(self.log.name) as f:
            return sum(text in line for line in f)

    def status(self, field):
        with open("/proc/%d/status" % self.p.pid) as f:
            for line in f:
                if line.startswith(field + ":"):
                    return int(line.split()[1]) // 1024
        return 0

    def cpu_seconds(self):
        with open("/proc/%d/stat" % self.p.pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def stop(self):
        self.p.terminate()
        try:
            self.p.wait(10)
        except subprocess.TimeoutExpired:
            self.p.kill()
            self.p.wait()


def host_room(port, password="hay bales"):
    host = Client(port)
    host.send({"type": "hello", "version": 1})
    host.until("hello")
    host.send({"type": "create", "action": new_game(), "held": [1], "password": password})
    created = host.until("created")
    if not created or created["type"] != "created":
        raise RuntimeError("no room: %s" % created)
    return host, created["room"]


def join_time(port, room, seat):
    start = time.perf_counter()
    player = Client(port)
    player.send({"type": "hello", "version": 1})
    player.until("hello")
    player.send({"type": "join", "room": room, "seat": seat, "password": "hay bales"})
    answer = player.until("join")
    took = time.perf_counter() - start
    player.close()
    return took, answer


def memory(path, seconds=30):
    server = Server(path)
    try:
        host, room = host_room(server.port)
        before = server.status("VmRSS")
        watchers = []
        for _ in range(20):
            w = Client(server.port, rcvbuf=4096)
            w.send({"type": "hello", "version": 1})
            w.until("hello")
            w.send({"type": "spectate", "room": room, "password": "hay bales"})
            watchers.append(w)
        dropped = 0
        end = time.time() + seconds
        while time.time() < end:
            for w in list(watchers):
                try:
                    for _ in range(2):  # 20 a second: well under the flood limit
                        w.send({"type": "want_log"})
                except OSError:
                    watchers.remove(w)
                    dropped += 1
            time.sleep(0.1)
        print("memory: %d MB before, %d MB after %d s of 20 watchers asking for the log 20 "
              "times a second (peak %d MB); %d of 20 dropped for reading nothing, %d for "
              "flooding" % (before, server.status("VmRSS"), seconds, server.status("VmHWM"),
                            server.logged("it reads nothing"), server.logged("cut off")))
        host.close()
    finally:
        server.stop()


def idle(path):
    for cap in ("1000", None):
        server = Server(path, ["--max-per-address", cap] if cap else [])
        try:
            host, room = host_room(server.port)
            sockets = []
            for _ in range(1000):
                try:
                    c = Client(server.port, timeout=5)
                    c.send({"type": "hello", "version": 1})
                    sockets.append(c)
                except OSError:
                    break
            took, answer = join_time(server.port, room, 2)
            print("idle: 1,000 connections said hello (per-address cap %s): a new player "
                  "joined in %.1f ms (%s)" % (cap or "default", took * 1000,
                                              answer.get("type") if answer else "closed"))
            for c in sockets:
                c.close()
            host.close()
        finally:
            server.stop()


def guesses(path):
    server = Server(path)
    try:
        host, room = host_room(server.port)
        answered = refused = 0
        start = time.time()
        while time.time() - start < 10:
            try:
                c = Client(server.port, timeout=5)
                c.send({"type": "hello", "version": 1})
                c.until("hello")
                c.send({"type": "spectate", "room": room, "password": "guess"})
                m = c.until("state")
                c.close()
            except OSError:
                continue
            text = (m or {}).get("text", "")
            if text == "wrong password":
                answered += 1
            elif text.startswith("too many failed joins"):
                refused += 1
        seconds = time.time() - start
        print("guesses: %.1f a second answered, %.0f a second refused unanswered "
              "(%d and %d in %.0f s from one address)" %
              (answered / seconds, refused / seconds, answered, refused, seconds))
        host.close()
    finally:
        server.stop()


def descriptors(path):
    server = Server(path, nofile=64)
    try:
        host, room = host_room(server.port)
        sockets = []
        for _ in range(100):
            try:
                s = socket.create_connection(("127.0.0.1", server.port), timeout=2)
                sockets.append(s)
            except OSError:
                break
        time.sleep(0.5)
        cpu = server.cpu_seconds()
        time.sleep(3)
        used = server.cpu_seconds() - cpu
        for s in sockets:
            s.close()
        time.sleep(1.5)
        took, answer = join_time(server.port, room, 2)
        print("descriptors: 64 at most, 100 connections: %.2f s of CPU in 3 s; once they "
              "went a player joined in %.1f ms (%s)" %
              (used, took * 1000, answer.get("type") if answer else "closed"))
        host.close()
    finally:
        server.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    release = os.path.join(ROOT, "build/release/src/net/pastura3-server")
    parser.add_argument("--server", default=release if os.path.exists(release)
                        else os.path.join(ROOT, "build/test/src/net/pastura3-server"))
    parser.add_argument("--only", default="memory,idle,guesses,descriptors")
    parser.add_argument("--seconds", type=int, default=30, help="how long the watchers ask")
    args = parser.parse_args()
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (min(hard, max(soft, 4096)), hard))
    print("server: %s" % args.server)
    for name in args.only.split(","):
        if name == "memory":
            memory(args.server, args.seconds)
        else:
            {"idle": idle, "guesses": guesses, "descriptors": descriptors}[name](args.server)
    return 0


if __name__ == "__main__":
    sys.exit(main())
