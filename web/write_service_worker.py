#!/usr/bin/env python3
"""Writes the site's service worker: web/write_service_worker.py TEMPLATE SITE.

The worker (SITE/service-worker.js, from TEMPLATE) caches every file at the top of SITE but
itself. Each is listed with its SHA-256 in the form a fetch checks ("sha256-" and base64), and
the build is named by a hash over them and the worker's own code, so any change makes a worker
of new bytes, which is what makes a browser install it, with a cache of a new name. The worker
is rewritten only when it changes."""
import base64
import hashlib
import json
import pathlib
import sys

WORKER = "service-worker.js"


def integrities(site):
    files = sorted(path for path in site.iterdir() if path.is_file() and path.name != WORKER)
    return {path.name: "sha256-" + base64.b64encode(hashlib.sha256(path.read_bytes()).digest()).decode()
            for path in files}


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: web/write_service_worker.py TEMPLATE SITE")
    template, site = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    files = integrities(site)
    code = template.read_text()
    build = hashlib.sha256((code + json.dumps(files, sort_keys=True)).encode()).hexdigest()[:16]
    text = code.replace("@BUILD@", build).replace("@FILES@", json.dumps(files, indent=2))
    worker = site / WORKER
    if not worker.exists() or worker.read_text() != text:
        worker.write_text(text)


if __name__ == "__main__":
    main()
