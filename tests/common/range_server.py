#!/usr/bin/python3
"""Loopback HTTP server for the downloader tests.

Usage: range_server.py LOG_FILE
Binds 127.0.0.1 on a free port, prints the port on the first line of standard
output, and appends one line per request to LOG_FILE:
    <path> <Range header or -> <User-Agent>
Paths (SIZE is the resource's size in bytes; byte i is (i * 31 + 7) % 251):
    /data/SIZE        honours Range with 206 and Content-Range
    /norange/SIZE     ignores Range, always 200 with the whole body
    /short/SIZE       answers ranges (other than the probe) with half the bytes
                      asked for, and a plain GET with a body cut short
    /slow/SIZE        like /data after a pause of 3 seconds
    /redirect/SIZE    302 to /data/SIZE
    /tofile           302 to file:///etc/hostname
    anything else     404
The server stops by itself after two minutes.
"""
import os
import re
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

LOG_LOCK = threading.Lock()


def content(size):
    return bytes((i * 31 + 7) % 251 for i in range(size))


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        pass

    def send(self, status, body, headers=(), declared_length=None):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body) if declared_length is None else declared_length))
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(body)
        self.wfile.flush()
        self.close_connection = True

    def do_GET(self):
        rng = self.headers.get("Range")
        with LOG_LOCK, open(LOG_PATH, "a") as log:
            log.write("%s %s %s\n" % (self.path, rng or "-", self.headers.get("User-Agent")))
        parts = self.path.strip("/").split("/")
        mode = parts[0]
        size = int(parts[1]) if len(parts) > 1 and parts[1].isdigit() else 0
        if mode == "redirect":
            self.send(302, b"", [("Location", "/data/%d" % size)])
            return
        if mode == "tofile":
            self.send(302, b"", [("Location", "file:///etc/hostname")])
            return
        if mode not in ("data", "norange", "short", "slow"):
            self.send(404, b"not found")
            return
        if mode == "slow":
            time.sleep(3)
        data = content(size)
        m = re.fullmatch(r"bytes=(\d+)-(\d+)", rng or "")
        if m is None or mode == "norange":
            if mode == "short":
                self.send(200, data[: size // 2], declared_length=size)
            else:
                self.send(200, data)
            return
        first, last = int(m.group(1)), min(int(m.group(2)), size - 1)
        if first >= size or first > last:
            self.send(416, b"", [("Content-Range", "bytes */%d" % size)])
            return
        if mode == "short" and not (first == 0 and last == 0):
            last = first + (last - first) // 2
        self.send(206, data[first : last + 1], [("Content-Range", "bytes %d-%d/%d" % (first, last, size))])


if __name__ == "__main__":
    LOG_PATH = sys.argv[1]
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print(server.server_address[1], flush=True)
    threading.Timer(120, lambda: os._exit(0)).start()
    server.serve_forever()
