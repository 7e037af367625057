"""The TN5250 service of the practice host: its command-line options and one connection's life.

Like the TN3270 service it gives practice_host.py NAME, add_arguments(parser) and Service.
"""

import app5250
import telnet
import tn5250_link
from tn5250_link import NotA5250

NAME = "tn5250"


def add_arguments(parser):
    group = parser.add_argument_group("TN5250")
    group.add_argument("--tn5250", type=int, metavar="PORT",
                       help="serve TN5250 on 127.0.0.1:PORT (0 picks a free port)")


class Service:
    def __init__(self, args, transcript, trace):
        self.args = args
        self.transcript = transcript
        self.trace = trace
        self.app_settings = app5250.AppSettings(password=args.password, query_timeout=args.query_timeout)

    @staticmethod
    def wanted(args):
        return args.tn5250 is not None

    @staticmethod
    def port(args):
        return args.tn5250

    def handle(self, sock, peer):
        log = self.transcript.connection(NAME)
        log.event("connect", peer="%s:%d" % peer)

        def trace(text):
            self.trace("%s#%d %s" % (NAME, log.conn_id, text))

        channel = telnet.TelnetChannel(sock, trace)
        try:
            link = tn5250_link.negotiate(channel, log)
            log.event("negotiated", mode="tn5250", terminal=link.terminal_type)
            app5250.serve(link, self.app_settings, log)
        except NotA5250 as error:
            log.event("not-5250", reason=str(error))
            try:
                channel.send_text("\n%s\n" % error)
            except telnet.ConnectionClosed:
                pass
        except telnet.ConnectionClosed:
            pass
        finally:
            log.event("disconnect")
