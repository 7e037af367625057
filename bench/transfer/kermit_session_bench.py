#!/usr/bin/env python3
"""Kermit through the whole program, next to two gkermits, in one run.

    bench/transfer/kermit_session_bench.py build/bin/keswin [MB] [LENGTH...]

For each packet length (default 1024 and 94) the program's Kermit sample session sends a file of MB
megabytes (default 8) to the practice host's gkermit and receives it back, by macro; two gkermits
then send the same file to each other over a pty at the same packet length without streaming. It
prints the seconds of each and the ratios. The program's times run from the host's start of gkermit
to its end and so include the host's Telnet relay (a Python program) between them.
"""

import pathlib
import shutil
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "e2e"))

import kermit_speed_test as kermit  # noqa: E402


def main(argv) -> int:
    if len(argv) < 2:
        print(__doc__)
        return 2
    keswin = argv[1]
    megabytes = float(argv[2]) if len(argv) > 2 else 8
    lengths = [int(a) for a in argv[3:]] or [1024, 94]
    missing = kermit.program_missing(keswin)
    if missing:
        print(missing)
        return 1
    size = int(megabytes * 1_000_000)
    failed = False
    with tempfile.TemporaryDirectory() as temp:
        work = pathlib.Path(temp)
        host = kermit.KermitHost(work)
        try:
            payload = work / "noise.bin"
            kermit.random_file(payload, size)
            print("%d bytes each way, stop-and-wait, block check 3" % size)
            print("%-7s %10s %10s %10s %8s %8s" % ("length", "send s", "receive s", "2 gkermit", "send x", "recv x"))
            for length in lengths:
                times = []
                for send in (True, False):
                    if not send:
                        shutil.copy(payload, host.folder / payload.name)
                    seconds, answer, _, err = kermit.through_program(keswin, host, work, payload, length, send,
                                                                     1800)
                    arrived = (host.folder / payload.name) if send else (work / "back" / payload.name)
                    if not answer or seconds is None or arrived.read_bytes() != payload.read_bytes():
                        print("the transfer at %d failed: %s" % (length, err.strip()))
                        failed = True
                    times.append(seconds or 0.0)
                    arrived.unlink(missing_ok=True)
                    (host.folder / payload.name).unlink(missing_ok=True)
                pair = kermit.two_gkermits(work, payload, length)
                print("%-7d %10.2f %10.2f %10.2f %8.2f %8.2f" %
                      (length, times[0], times[1], pair, times[0] / pair, times[1] / pair))
            # What a transfer costs before its first data packet: gkermit waits a moment before
            # it starts to send, through the program (receive) as between two gkermits.
            tiny = work / "tiny.bin"
            tiny.write_bytes(b"x")
            print("two gkermits, a 1-byte file: %.2f s" % kermit.two_gkermits(work, tiny, lengths[0]))
        finally:
            host.stop()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
