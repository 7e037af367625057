#!/usr/bin/python3
"""Writes the practice host's FTP profile into an FTP host list, for ./run's sample session.

    ftp_profile.py HOSTLIST PORT

The profile "Practice host" logs on anonymously to 127.0.0.1 PORT. Other profiles in the file stay as
they are, byte for byte; the file is written beside and renamed, with mode 0600 like every host list.
"""

import os
import sys

SECTION = "FTP Host List"
PROFILE = "Practice host"


def record(port):
    # profile, user, password (clear for anonymous), account, 1, translate, refresh, detect, host type,
    # time-out action, delay, host, local folder, host folder, retry, time-out dialog
    return ",".join([PROFILE, "anonymous", "guest@example.com", "", "1", "0", "1", "1", "0", "1", "90",
                     "127.0.0.1 %d" % port, "", "/", "0", "1"])


def main(argv):
    path, port = argv[1], int(argv[2])
    lines = []
    if os.path.exists(path):
        with open(path, "r", encoding="latin-1", newline="") as f:
            lines = f.read().replace("\r\n", "\n").split("\n")
    before, records, after, anonymous = [], [], [], ""
    in_section = seen_section = False
    for line in lines:
        stripped = line.strip()
        if stripped.startswith("["):
            in_section = stripped[1:-1].strip().lower() == SECTION.lower()
            seen_section = seen_section or in_section
            if not in_section:
                (after if seen_section else before).append(line)
            continue
        if not in_section:
            (after if seen_section else before).append(line)
            continue
        key, _, value = line.partition("=")
        key = key.strip().lower()
        if key.startswith("host") and key[4:].isdigit() and value:
            if value.split(",", 1)[0].lower() != PROFILE.lower():
                records.append(value)
        elif key == "anonymouspassword":
            anonymous = value
    records.append(record(port))
    records.sort(key=lambda r: r.split(",", 1)[0].lower())
    section = ["[%s]" % SECTION, "TableSize=%d" % len(records), "AnonymousPassword=%s" % anonymous]
    section += ["Host%d=%s" % (i, r) for i, r in enumerate(records)]
    out = [l for l in before if l != ""] + section + [l for l in after if l != ""]
    temp = path + ".new"
    fd = os.open(temp, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
    with os.fdopen(fd, "w", encoding="latin-1", newline="") as f:
        f.write("\r\n".join(out) + "\r\n")
    os.replace(temp, path)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
