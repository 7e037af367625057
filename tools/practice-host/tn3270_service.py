"""The TN3270 service of the practice host: its command-line options and one connection's life.

A service module gives practice_host.py three things: NAME (the word of its port line),
add_arguments(parser), and Service(args, transcript) with handle(sock, peer). A TN5250 or FTP
service is another module of the same shape.
"""

import argparse
import os

import indfile_host
import telnet
import tn3270_link
from app3270 import AppSettings, serve
from tn3270_link import FUNCTION_CODES, REJECT_REASONS, LinkSettings, LuPool, NotA3270

NAME = "tn3270"


def _reason(text):
    text = text.strip().lower()
    if text in REJECT_REASONS:
        return text
    if text.isdigit() and int(text) in tn3270_link.REASON_NAMES:
        return tn3270_link.REASON_NAMES[int(text)]
    raise argparse.ArgumentTypeError("%s is not a TN3270E reason: use one of %s or 0-7"
                                     % (text, ", ".join(REJECT_REASONS)))


def _functions(text):
    names = {part.strip().lower() for part in text.split(",") if part.strip()} - {"none"}
    unknown = names - tn3270_link.SUPPORTED_FUNCTIONS
    if unknown:
        raise argparse.ArgumentTypeError(
            "%s: this host carries out only %s" % (", ".join(sorted(unknown)),
                                                   ", ".join(sorted(tn3270_link.SUPPORTED_FUNCTIONS))))
    return names


def add_arguments(parser):
    group = parser.add_argument_group("TN3270 and TN3270E")
    group.add_argument("--tn3270", type=int, metavar="PORT",
                       help="serve TN3270 and TN3270E on 127.0.0.1:PORT (0 picks a free port)")
    group.add_argument("--no-tn3270e", dest="tn3270e", action="store_false",
                       help="do not offer TN3270E: every client gets plain TN3270")
    group.add_argument("--reject-tn3270e", type=_reason, metavar="REASON",
                       help="refuse every TN3270E device-type request with this reason (a name such as "
                            "device-in-use or inv-name, or its number); the client then falls back to TN3270")
    group.add_argument("--functions", type=_functions, default=set(tn3270_link.SUPPORTED_FUNCTIONS),
                       metavar="LIST",
                       help="TN3270E functions the host agrees to, comma-separated, or none "
                            "(default: bind-image,responses)")
    group.add_argument("--lu", dest="lu_names", action="append", default=[], metavar="NAME",
                       help="an LU name that clients may CONNECT to; repeat it for more. Without any, "
                            "every name is accepted and clients that ask for none get KESLUnnn")
    group.add_argument("--no-query", dest="query", action="store_false",
                       help="do not send Read Partition Query; the size comes from the terminal type")
    group.add_argument("--14-bit", dest="fourteen_bit", action="store_true",
                       help="write buffer addresses in 14-bit form even where 12 bits would do")
    group.add_argument("--one-byte-writes", action="store_true",
                       help="send every 3270 record one byte per TCP segment, to test split reads")
    group.add_argument("--transfer-dir", metavar="DIR",
                       help="the folder of IND$FILE: uploads are stored there and downloads read from it. "
                            "Without it the host has no IND$FILE")
    group.add_argument("--transfer-fault", choices=indfile_host.FAULTS,
                       help="make every IND$FILE transfer fail: host-error (a host error message), silent (the "
                            "host stops answering), disk-full (an upload finds the host disk full) or drop (the "
                            "connection is closed)")
    group.add_argument("--fault-after", type=int, default=1, metavar="BLOCKS",
                       help="the number of blocks moved before the fault (default 1)")
    group.add_argument("--cut-repeat", type=int, metavar="BLOCK",
                       help="in CUT uploads, ask for this block (1 is the first) a second time")


class Service:
    def __init__(self, args, transcript, trace):
        self.args = args
        self.transcript = transcript
        self.trace = trace
        self.link_settings = LinkSettings(
            tn3270e=args.tn3270e, reject_reason=args.reject_tn3270e,
            functions=args.functions, lu_pool=LuPool(args.lu_names))
        if args.transfer_dir is not None and not os.path.isdir(args.transfer_dir):
            raise SystemExit("practice host: the transfer folder %s does not exist" % args.transfer_dir)
        transfer = indfile_host.TransferSettings(folder=args.transfer_dir, fault=args.transfer_fault,
                                                 fault_after=args.fault_after, cut_repeat=args.cut_repeat)
        self.app_settings = AppSettings(password=args.password, query=args.query,
                                        query_timeout=args.query_timeout, fourteen_bit=args.fourteen_bit,
                                        transfer=transfer)

    @staticmethod
    def wanted(args):
        return args.tn3270 is not None

    @staticmethod
    def port(args):
        return args.tn3270

    def handle(self, sock, peer):
        log = self.transcript.connection(NAME)
        log.event("connect", peer="%s:%d" % peer)

        def trace(text):
            self.trace("%s#%d %s" % (NAME, log.conn_id, text))

        channel = telnet.TelnetChannel(sock, trace, self.args.one_byte_writes)
        link = None
        try:
            link = tn3270_link.negotiate(channel, self.link_settings, log)
            log.event("negotiated", mode=link.mode, terminal=link.terminal_type, device=link.device_name,
                      functions=sorted(link.functions, key=FUNCTION_CODES.get))
            serve(link, self.app_settings, log)
        except NotA3270 as error:
            log.event("not-3270", reason=str(error))
            try:
                channel.send_text("\n%s\n" % error)
            except telnet.ConnectionClosed:
                pass
        except telnet.ConnectionClosed:
            pass
        finally:
            if link is not None:
                self.link_settings.lu_pool.release(link.device_name)
            log.event("disconnect")
