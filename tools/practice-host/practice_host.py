#!/usr/bin/python3
"""The practice host: host applications on loopback for ./run and the end-to-end tests.

    practice_host.py [--tn3270 PORT] [--tn5250 PORT] [--ftp PORT] [--kermit PORT] [options] [--log FILE]

Each service that is asked for listens on 127.0.0.1 and prints one line on standard output,
"<service> 127.0.0.1 <port>", then the host prints "ready" and serves until SIGTERM or SIGINT.
Services are modules of this folder listed in SERVICES; each adds its own options.
"""

import argparse
import sys

import ftp_service
import kermit_service
import server
import tn3270_service
import tn5250_service
from transcript import Transcript

SERVICES = [tn3270_service, tn5250_service, ftp_service, kermit_service]


def parse_arguments(argv):
    parser = argparse.ArgumentParser(
        description="Velkor Keswin practice host: terminal hosts on 127.0.0.1 for trying and testing the suite.")
    parser.add_argument("--log", metavar="FILE",
                        help="append a JSON line for every connection event and inbound record to FILE")
    parser.add_argument("--verbose", action="store_true", help="trace Telnet negotiation on standard error")
    parser.add_argument("--password", default="demo",
                        help="the password that logs any user ID on, in every service (default: demo)")
    parser.add_argument("--query-timeout", type=float, default=5.0, metavar="SECONDS",
                        help="how long a service waits for the terminal's query reply (default 5)")
    for module in SERVICES:
        module.add_arguments(parser)
    args = parser.parse_args(argv)
    if not any(module.Service.wanted(args) for module in SERVICES):
        parser.error("name at least one service to start, such as --tn3270 0 or --tn5250 0")
    return args


def main(argv=None):
    args = parse_arguments(sys.argv[1:] if argv is None else argv)

    def trace(text):
        if args.verbose:
            print(text, file=sys.stderr, flush=True)

    transcript = Transcript(args.log)
    host = server.Server(trace)
    host.stop_on_signals()
    for module in SERVICES:
        if module.Service.wanted(args):
            service = module.Service(args, transcript, trace)
            try:
                port = host.listen(service, module.Service.port(args))
            except OSError as error:
                print("practice host: cannot listen for %s on %s port %d: %s"
                      % (module.NAME, server.LOOPBACK, module.Service.port(args), error.strerror),
                      file=sys.stderr)
                return 1
            print("%s %s %d" % (module.NAME, server.LOOPBACK, port), flush=True)
    print("ready", flush=True)
    try:
        host.run()
    finally:
        transcript.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
