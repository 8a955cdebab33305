#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Zahlomat
"""Serves the site on 127.0.0.1 as its README asks of a web server: .wasm as
application/wasm, and for a file X its precompressed X.br or X.gz with
Content-Encoding where the browser accepts it, and a file that did not change
since the browser's copy as 304. Prints the address.
  serve.py SITE [PORT]   (PORT 0, the default, takes a free one)"""

import email.utils
import functools
import http.server
import os
import sys


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".json": "application/json",
                      ".wav": "audio/wav", ".ttf": "font/ttf", ".svg": "image/svg+xml",
                      ".webmanifest": "application/manifest+json"}

    def send_head(self):
        path = self.translate_path(self.path)
        accepted = self.headers.get("Accept-Encoding", "")
        for encoding, suffix in (("br", ".br"), ("gzip", ".gz")):
            if encoding in accepted and os.path.isfile(path + suffix):
                return self.send_compressed(path, suffix, encoding)
        return super().send_head()

    def send_compressed(self, path, suffix, encoding):
        stream = open(path + suffix, "rb")
        status = os.fstat(stream.fileno())
        modified = email.utils.formatdate(status.st_mtime, usegmt=True)
        # A revalidation (the service worker's) of a file that did not change.
        if self.unchanged_since(self.headers.get("If-Modified-Since"), status.st_mtime):
            stream.close()
            self.send_response(304)
            self.end_headers()
            return None
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(status.st_size))
        self.send_header("Last-Modified", modified)
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return stream

    @staticmethod
    def unchanged_since(since, modified):
        try:
            return bool(since) and email.utils.parsedate_to_datetime(since).timestamp() >= int(modified)
        except (TypeError, ValueError):
            return False

    def log_message(self, format, *args):
        pass


def main(site, port="0"):
    handler = functools.partial(SiteHandler, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", int(port)), handler)
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main(*sys.argv[1:])
