#!/usr/bin/env python3
"""A scripted TN3270E host for the tests of the Telnet engine, written from RFC 2355
and RFC 1091. It expects exact bytes from the client and prints OK when the whole
exchange went as the RFCs describe, or FAIL and what it saw."""

import argparse
import socket
import sys
import time

IAC, DONT, DO, WONT, WILL, SB, SE, EOR = 255, 254, 253, 252, 251, 250, 240, 239
BINARY, TERMINAL_TYPE, END_OF_RECORD, TN3270E = 0, 24, 25, 40
CONNECT, DEVICE_TYPE, FUNCTIONS, IS, REASON, REJECT, REQUEST, SEND = 1, 2, 3, 4, 5, 6, 7, 8


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--mode", choices=["agree", "reject"], default="agree")
    parser.add_argument("--bytewise", action="store_true", help="write one byte at a time")
    parser.add_argument("--close-after-screen", action="store_true")
    parser.add_argument("--lu", default="LU0001")
    parser.add_argument("--device", default="IBM-3278-2-E")
    args = parser.parse_args()

    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(1)
    print("PORT", listener.getsockname()[1], flush=True)
    listener.settimeout(30)
    client, _ = listener.accept()
    client.settimeout(30)
    client.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)

    def send(data):
        data = bytes(data)
        if args.bytewise:
            for b in data:
                client.sendall(bytes([b]))
                time.sleep(0.0005)
        else:
            client.sendall(data)

    def expect(what, data):
        data = bytes(data)
        got = b""
        while len(got) < len(data):
            chunk = client.recv(len(data) - len(got))
            if not chunk:
                break
            got += chunk
        if got != data:
            print("FAIL", what, "expected", data.hex(" "), "got", got.hex(" "), flush=True)
            sys.exit(1)

    lu = args.lu.encode()
    device = args.device.encode()
    send([IAC, DO, TN3270E])
    expect("WILL TN3270E", [IAC, WILL, TN3270E])
    send([IAC, SB, TN3270E, SEND, DEVICE_TYPE, IAC, SE])
    expect("DEVICE-TYPE REQUEST", bytes([IAC, SB, TN3270E, DEVICE_TYPE, REQUEST]) + device + bytes([CONNECT]) + lu + bytes([IAC, SE]))

    # A screen with a 255 in it (doubled on the wire), then the end of the record.
    screen = bytes([0xF5, 0xC3, 0x11, 0x40, 0x40, 0xC8, 0xFF, 0xFF, 0xC9])
    if args.mode == "agree":
        send(bytes([IAC, SB, TN3270E, DEVICE_TYPE, IS]) + device + bytes([CONNECT]) + lu + bytes([IAC, SE]))
        expect("FUNCTIONS REQUEST", [IAC, SB, TN3270E, FUNCTIONS, REQUEST, 0, 1, 2, 3, 4, IAC, SE])
        # The host wants fewer functions: it answers with its own request.
        send([IAC, SB, TN3270E, FUNCTIONS, REQUEST, 2, 4, IAC, SE])
        expect("FUNCTIONS IS", [IAC, SB, TN3270E, FUNCTIONS, IS, 2, 4, IAC, SE])
        # 3270-DATA header: data type 0, request flag 0, response flag 0, sequence 0.
        send(bytes([0, 0, 0, 0, 0]) + screen + bytes([IAC, EOR]))
        if args.close_after_screen:
            client.close()
            print("OK", flush=True)
            return
        expect("Enter record", [0, 0, 0, 0, 0, 0x7D, 0x40, 0x40, IAC, EOR])
    else:
        send([IAC, SB, TN3270E, DEVICE_TYPE, REJECT, REASON, 1, IAC, SE])
        expect("WONT TN3270E", [IAC, WONT, TN3270E])
        send([IAC, DO, TERMINAL_TYPE])
        expect("WILL TERMINAL-TYPE", [IAC, WILL, TERMINAL_TYPE])
        send([IAC, SB, TERMINAL_TYPE, 1, IAC, SE])
        expect("TERMINAL-TYPE IS", bytes([IAC, SB, TERMINAL_TYPE, 0]) + device + bytes([IAC, SE]))
        send([IAC, DO, END_OF_RECORD, IAC, WILL, END_OF_RECORD])
        expect("end-of-record", [IAC, WILL, END_OF_RECORD, IAC, DO, END_OF_RECORD])
        # This time WILL comes before DO.
        send([IAC, WILL, BINARY, IAC, DO, BINARY])
        expect("binary", [IAC, DO, BINARY, IAC, WILL, BINARY])
        send(screen + bytes([IAC, EOR]))
        expect("Enter record", [0x7D, 0x40, 0x40, IAC, EOR])
    client.close()
    print("OK", flush=True)


if __name__ == "__main__":
    main()
