#!/usr/bin/env python3
"""Serves the sample server folder over HTTP on the loopback interface.

Paths under the protected folders (integral/ by default) need HTTP Basic
authentication with the user name given on the command line and the password
read from a file or from standard input, so that it never shows in the
process list. The password is never printed.

Once listening, the server writes one line "PORT <number>" on standard output
(useful with --port 0, which picks a free port) and serves until it is
stopped (SIGTERM or Ctrl-C).

    sample_server.py --root build/server --port 0 --user lecteur --password-file secret.txt
    printf 'secret' | sample_server.py --root build/server --user lecteur --password-stdin
"""

import argparse
import base64
import hmac
import http.server
import os
import signal
import sys
import threading


def read_password(args):
    if args.password_file:
        with open(args.password_file, "rb") as f:
            data = f.read()
    else:
        data = sys.stdin.buffer.read()
    # One line break ending the file is not part of the password.
    if data.endswith(b"\r\n"):
        data = data[:-2]
    elif data.endswith(b"\n"):
        data = data[:-1]
    return data


def make_handler(root, protected, expected_authorization, verbose):
    class Handler(http.server.SimpleHTTPRequestHandler):
        server_version = "SampleServer"
        sys_version = ""

        def __init__(self, *a, **kw):
            super().__init__(*a, directory=root, **kw)

        def log_message(self, fmt, *a):
            # The request line and status only: headers (and so the credentials) are never logged.
            if verbose:
                sys.stderr.write("%s - %s\n" % (self.address_string(), fmt % a))

        def is_protected(self):
            local = os.path.realpath(self.translate_path(self.path))
            relative = os.path.relpath(local, os.path.realpath(root))
            first = relative.split(os.sep, 1)[0]
            return first in protected

        def is_authorised(self):
            given = self.headers.get("Authorization", "").encode("latin-1", "replace")
            return hmac.compare_digest(given, expected_authorization)

        def send_head(self):
            if self.is_protected() and not self.is_authorised():
                self.send_response(401)
                self.send_header("WWW-Authenticate", 'Basic realm="integral", charset="UTF-8"')
                self.send_header("Content-Length", "0")
                self.end_headers()
                return None
            local = self.translate_path(self.path)
            if os.path.isdir(local) and not os.path.isfile(os.path.join(local, "index.html")):
                self.send_error(404, "Not Found")  # no folder listings
                return None
            return super().send_head()

    return Handler


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", required=True, help="the folder to serve (build/server)")
    parser.add_argument("--port", type=int, default=0, help="TCP port; 0 picks a free one")
    parser.add_argument("--user", required=True, help="user name for the protected folders")
    source = parser.add_mutually_exclusive_group(required=True)
    source.add_argument("--password-file", help="file holding the password (one line)")
    source.add_argument("--password-stdin", action="store_true", help="read the password from standard input")
    parser.add_argument("--protect", action="append", default=None,
                        help="top-level folder that needs authentication (default: integral)")
    parser.add_argument("--verbose", action="store_true", help="log every request line on standard error")
    args = parser.parse_args()

    root = os.path.abspath(args.root)
    if not os.path.isdir(root):
        parser.error("folder not found: " + root)
    password = read_password(args)
    token = base64.b64encode(args.user.encode("utf-8") + b":" + password)
    expected = b"Basic " + token
    protected = set(p.strip("/") for p in (args.protect or ["integral"]))

    handler = make_handler(root, protected, expected, args.verbose)
    # The standard library listens with a backlog of 5: a client opening more
    # connections at once (a plate fetches its thumbnails in parallel) would
    # see the rest dropped and retried a second later, as no real server does.
    class Server(http.server.ThreadingHTTPServer):
        request_queue_size = 128

    server = Server(("127.0.0.1", args.port), handler)
    server.daemon_threads = True

    def stop(*_):
        threading.Thread(target=server.shutdown, daemon=True).start()

    signal.signal(signal.SIGTERM, stop)
    signal.signal(signal.SIGINT, stop)
    print("PORT %d" % server.server_address[1], flush=True)
    try:
        server.serve_forever(poll_interval=0.1)
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
