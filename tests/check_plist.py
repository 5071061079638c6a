#!/usr/bin/env python3
"""Loads a configuration file with the standard plistlib and checks its
structure: a top array of room dicts, each with a "deviceList" array of
device dicts, and a last trailer dict with "int_web" and "config_version"
"2.1.1". Every value is a string. Exits non-zero on any failure.

With --json, prints the document as plistlib read it, as JSON, for a test
to compare with what it expects."""
import json
import plistlib
import sys

ROOM_KEYS = ['deviceList', 'color', 'image', 'name', 'pin', 'isSecure']


def check(document):
    if not isinstance(document, list) or not document:
        return 'the top element is not a non-empty array'
    *rooms, trailer = document
    if not isinstance(trailer, dict) or list(trailer) != ['int_web', 'config_version']:
        return f'the last dict is not the trailer: {trailer!r}'
    if not isinstance(trailer['int_web'], str) or trailer['config_version'] != '2.1.1':
        return f'trailer values: {trailer!r}'
    for i, room in enumerate(rooms):
        if not isinstance(room, dict) or list(room) != ROOM_KEYS:
            return f'room {i}: keys {list(room) if isinstance(room, dict) else room!r}'
        devices = room['deviceList']
        if not isinstance(devices, list):
            return f'room {i}: deviceList is not an array'
        if not all(isinstance(room[k], str) for k in ROOM_KEYS[1:]):
            return f'room {i}: a room value is not a string'
        for j, device in enumerate(devices):
            if not isinstance(device, dict) or list(device)[:2] != ['name', 'type']:
                return f'room {i} device {j}: does not start with name and type'
            if not all(isinstance(v, str) for v in device.values()):
                return f'room {i} device {j}: a value is not a string'
    return None


def main():
    args = sys.argv[1:]
    as_json = args[:1] == ['--json']
    if as_json:
        args = args[1:]
    if len(args) != 1:
        print('usage: check_plist.py [--json] FILE', file=sys.stderr)
        return 2
    try:
        with open(args[0], 'rb') as f:
            document = plistlib.load(f)
    except Exception as e:  # any parse failure fails the check
        print(f'{args[0]}: plistlib cannot load it: {e}', file=sys.stderr)
        return 1
    problem = check(document)
    if problem:
        print(f'{args[0]}: {problem}', file=sys.stderr)
        return 1
    if as_json:
        json.dump(document, sys.stdout, ensure_ascii=False)
        return 0
    rooms = len(document) - 1
    devices = sum(len(r['deviceList']) for r in document[:-1])
    print(f'{args[0]}: {rooms} rooms, {devices} devices')
    return 0


if __name__ == '__main__':
    sys.exit(main())
