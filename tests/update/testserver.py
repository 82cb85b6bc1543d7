#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quabit contributors
# SPDX-License-Identifier: MIT
"""Loopback web server for the update tests.

Usage: testserver.py FOLDER CERT KEY
Prints one line "PORT TLSPORT DEADPORT" and serves until killed:
  PORT     plain HTTP on 127.0.0.1, FOLDER as its root, with these prefixes:
             /404/...        always 404
             /kaputt/...     promises 100000 bytes, sends 1000, closes
             /stau/...       sends the headers, then nothing
             /umleitung/...  302 to the same path without the prefix
             /zudatei/...    302 to file://FOLDER/... (must not be followed)
             /zuftp/...      302 to ftp://127.0.0.1:PORT/... (must not be followed)
             /zuhttps/...    302 to the same path on TLSPORT (certificate never trusted)
             /kreis/N/...    302 to /kreis/N-1/..., from /kreis/0/ to the path without
                             the prefix: N + 1 redirects in all
             /gross/...      announces and sends 200000 bytes, "PK\3\4" and zeros
             /leer/...       200 with an empty body
             /endlos/...     200 without a length, "PK\3\4" and zeros without end
             /tropf/...      200 without a length, 20 bytes every 0.25 s without end
             /langsam/...    the file with its length, in 8 pieces over 2 s
             /halb/...       the first half of the file without a length, then closes
             /html/...       200 with an HTML page
             /ohneziel/...   302 without a Location, the file as its body
             /status/N/...   status N (206 with a Content-Range over it all),
                             the whole file as its body
  TLSPORT  the same over TLS with a self-signed certificate (never trusted)
  DEADPORT a port nobody listens on

For test programs that cannot start it themselves (Windows programs under
Wine), as a ctest fixture:
  testserver.py --dienst BASE CERT KEY
    serves BASE/www (made anew, empty) in the background, writes
    "PORT TLSPORT DEADPORT PID" to BASE/server.txt and returns once it serves;
    the server ends when that file goes, after an hour at the latest
  testserver.py --ende BASE
    stops it and removes BASE
"""
import http.server
import os
import shutil
import signal
import socket
import ssl
import sys
import threading
import time
import urllib.parse

ORDNER = None  # the folder served, set before the first request
PORTS = {}  # "http", "tls": the ports, for redirects between the two


class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=ORDNER, **kwargs)

    def log_message(self, *args):
        pass

    def rest(self, praefix):
        return self.path[len(praefix):]

    def datei(self, praefix):
        pfad = os.path.join(ORDNER, urllib.parse.unquote(self.rest(praefix)).lstrip("/"))
        with open(pfad, "rb") as f:
            return f.read()

    def ohne_laenge(self):
        # HTTP/1.0 style: the body ends where the connection does.
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Connection", "close")
        self.end_headers()
        self.close_connection = True

    def umleitung(self, wohin):
        self.send_response(302)
        self.send_header("Location", wohin)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def do_GET(self):
        try:
            self.antworte(urllib.parse.urlsplit(self.path).path)
        except (BrokenPipeError, ConnectionResetError):
            pass  # the client gave up, as it should

    def antworte(self, p):
        if p.startswith("/404/"):
            self.send_error(404)
        elif p.startswith("/kaputt/"):
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", "100000")
            self.end_headers()
            self.wfile.write(b"x" * 1000)
            self.wfile.flush()
            self.close_connection = True
        elif p.startswith("/stau/"):
            self.send_response(200)
            self.send_header("Content-Length", "100")
            self.end_headers()
            self.wfile.flush()
            time.sleep(60)
            self.close_connection = True
        elif p.startswith("/umleitung/"):
            self.send_response(302)
            self.send_header("Location", self.rest("/umleitung"))
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif p.startswith("/zudatei/"):
            self.send_response(302)
            self.send_header("Location", "file://" + ORDNER + self.rest("/zudatei"))
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif p.startswith("/zuftp/"):
            self.umleitung("ftp://127.0.0.1:%d%s" % (PORTS["http"], self.rest("/zuftp")))
        elif p.startswith("/zuhttps/"):
            self.umleitung("https://127.0.0.1:%d%s" % (PORTS["tls"], self.rest("/zuhttps")))
        elif p.startswith("/kreis/"):
            n, _, rest = self.rest("/kreis/").partition("/")
            n = int(n)
            self.umleitung(("/kreis/%d/" % (n - 1) if n > 0 else "/") + rest)
        elif p.startswith("/gross/"):
            self.send_response(200)
            self.send_header("Content-Length", "200000")
            self.end_headers()
            self.wfile.write(b"PK\x03\x04" + bytes(199996))
        elif p.startswith("/leer/"):
            self.send_response(200)
            self.send_header("Content-Length", "0")
            self.end_headers()
        elif p.startswith("/endlos/"):
            self.ohne_laenge()
            stueck = b"PK\x03\x04" + bytes(65532)
            while True:
                self.wfile.write(stueck)
        elif p.startswith("/tropf/"):
            self.ohne_laenge()
            self.wfile.write(b"PK\x03\x04")
            while True:
                self.wfile.write(b"x" * 20)
                self.wfile.flush()
                time.sleep(0.25)
        elif p.startswith("/langsam/"):
            inhalt = self.datei("/langsam")
            self.send_response(200)
            self.send_header("Content-Length", str(len(inhalt)))
            self.end_headers()
            teil = (len(inhalt) + 7) // 8
            for i in range(0, len(inhalt), teil):
                self.wfile.write(inhalt[i:i + teil])
                self.wfile.flush()
                time.sleep(0.25)
        elif p.startswith("/halb/"):
            inhalt = self.datei("/halb")
            self.ohne_laenge()
            self.wfile.write(inhalt[:len(inhalt) // 2])
        elif p.startswith("/html/"):
            inhalt = b"<html><body>Seite nicht gefunden</body></html>\n"
            self.send_response(200)
            self.send_header("Content-Type", "text/html")
            self.send_header("Content-Length", str(len(inhalt)))
            self.end_headers()
            self.wfile.write(inhalt)
        elif p.startswith("/status/"):
            status, _, rest = self.rest("/status/").partition("/")
            inhalt = self.datei("/status/" + status)
            self.send_response(int(status))
            if status == "206":
                self.send_header("Content-Range", "bytes 0-%d/%d" % (len(inhalt) - 1, len(inhalt)))
            self.send_header("Content-Length", str(len(inhalt)))
            self.end_headers()
            self.wfile.write(inhalt)
        elif p.startswith("/ohneziel/"):
            inhalt = self.datei("/ohneziel")
            self.send_response(302)
            self.send_header("Content-Length", str(len(inhalt)))
            self.end_headers()
            self.wfile.write(inhalt)
        else:
            super().do_GET()


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True


def starte(zert, schl):
    """Starts both servers; returns the line with the three ports."""
    http_server = Server(("127.0.0.1", 0), Handler)
    tls_server = Server(("127.0.0.1", 0), Handler)
    kontext = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    kontext.load_cert_chain(zert, schl)
    tls_server.socket = kontext.wrap_socket(tls_server.socket, server_side=True)
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        tot = s.getsockname()[1]
    PORTS["http"] = http_server.server_address[1]
    PORTS["tls"] = tls_server.server_address[1]
    for srv in (http_server, tls_server):
        threading.Thread(target=srv.serve_forever, daemon=True).start()
    return "%d %d %d" % (http_server.server_address[1], tls_server.server_address[1], tot)


def dienst(basis, zert, schl):
    global ORDNER
    shutil.rmtree(basis, ignore_errors=True)
    ORDNER = os.path.abspath(os.path.join(basis, "www"))
    os.makedirs(ORDNER)
    datei = os.path.join(basis, "server.txt")
    lesen, schreiben = os.pipe()
    kind = os.fork()
    if kind == 0:
        # Detached from ctest: a session of its own, no inherited output
        # (ctest waits until its pipes close).
        os.close(lesen)
        os.setsid()
        if os.fork() != 0:
            os._exit(0)
        nichts = os.open(os.devnull, os.O_RDWR)
        for fd in (0, 1, 2):
            os.dup2(nichts, fd)
        try:
            ports = starte(zert, schl)
            with open(datei + ".neu", "w") as f:
                f.write("%s %d\n" % (ports, os.getpid()))
            os.rename(datei + ".neu", datei)
            os.write(schreiben, b"x")
            os.close(schreiben)
            ende = time.monotonic() + 3600
            while os.path.exists(datei) and time.monotonic() < ende:
                time.sleep(0.5)
        finally:
            os._exit(0)
    os.close(schreiben)
    bereit = os.read(lesen, 1) == b"x"
    os.waitpid(kind, 0)
    if not bereit:
        sys.exit("testserver.py: der Dienst startet nicht")
    with open(datei) as f:
        print(f.read().strip())


def ende(basis):
    datei = os.path.join(basis, "server.txt")
    try:
        with open(datei) as f:
            pid = int(f.read().split()[3])
        os.remove(datei)
        os.kill(pid, signal.SIGTERM)
    except (OSError, ValueError, IndexError):
        pass  # not running: nothing to stop
    shutil.rmtree(basis, ignore_errors=True)


def main():
    global ORDNER
    if sys.argv[1] == "--dienst":
        return dienst(*sys.argv[2:5])
    if sys.argv[1] == "--ende":
        return ende(sys.argv[2])
    ORDNER = os.path.abspath(sys.argv[1])
    print(starte(sys.argv[2], sys.argv[3]), flush=True)
    threading.Event().wait()


if __name__ == "__main__":
    main()
