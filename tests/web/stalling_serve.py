#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Zahlomat
"""web/serve.py's server with a network that fails: while the file FLAG
exists, the program's download stops after its first 64 kB and stays silent.
Prints the address.
  stalling_serve.py SITE FLAG"""

import functools
import http.server
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web"))

from serve import SiteHandler  # noqa: E402


class StallingHandler(SiteHandler):
    flag = None

    def copyfile(self, source, outputfile):
        if self.path.split("?")[0].endswith("zahlomat.wasm") and os.path.exists(self.flag):
            outputfile.write(source.read(64 * 1024))
            outputfile.flush()
            while os.path.exists(self.flag):
                time.sleep(0.1)
            self.close_connection = True
            return
        super().copyfile(source, outputfile)


def main(site, flag):
    StallingHandler.flag = flag
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(StallingHandler, directory=site))
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main(*sys.argv[1:])
