"""A TN5250 host of one connection for the end-to-end tests: negotiates with the practice host's
Telnet code, sends each record given on the command line (hex) in turn, and prints the data of
every record that comes back as "inbound HEX", flushed, until the connection ends.

    tn5250_record_peer.py PRACTICE_HOST_DIR HEX [HEX ...]

It prints "port N" once it listens on 127.0.0.1 (a free port), then serves one client.
"""

import socket
import sys

sys.path.insert(0, sys.argv[1])

import ds5250  # noqa: E402
import telnet  # noqa: E402
import tn5250_link  # noqa: E402


class Log:
    def event(self, name, /, **fields):
        print("event %s %r" % (name, fields), flush=True)


def main():
    records = [bytes.fromhex(text) for text in sys.argv[2:]]
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.bind(("127.0.0.1", 0))
    listener.listen(1)
    print("port %d" % listener.getsockname()[1], flush=True)
    sock, _ = listener.accept()
    channel = telnet.TelnetChannel(sock, lambda text: None)
    link = tn5250_link.negotiate(channel, Log())
    print("negotiated %s" % link.terminal_type, flush=True)
    try:
        for record in records:
            link.send(record)
            while True:
                event = link.receive()
                if event[0] == "record":
                    print("inbound %s" % event[1].data.hex(" ").upper(), flush=True)
                    break
    except telnet.ConnectionClosed:
        pass
    print("done", flush=True)


if __name__ == "__main__":
    main()
