#!/usr/bin/env python3
"""Prints how many tests of a ctest run did not run, and which, with why.

The arguments are ctest's --output-junit file and the name of the run. A
Google Test that calls GTEST_SKIP() is reported by ctest as not run; its
output holds the reason on the line after "Skipped". Disabled tests are
listed apart.
"""
import sys
import xml.etree.ElementTree as ElementTree


def skip_reason(case):
    lines = (case.findtext("system-out") or "").splitlines()
    for i, line in enumerate(lines):
        if line.endswith(": Skipped") and i + 1 < len(lines):
            reason = lines[i + 1].strip()
            if reason and not reason.startswith("[  SKIPPED ]"):
                return reason
    # Not skipped by the test itself (say its executable is missing): ctest's word.
    skipped = case.find("skipped")
    return skipped.get("message", "no reason given") if skipped is not None else "no reason given"


def main():
    cases = ElementTree.parse(sys.argv[1]).getroot().iter("testcase")
    skipped, disabled = [], []
    for case in cases:
        status = case.get("status")
        name = case.get("name")
        if status == "notrun":
            skipped.append((name, skip_reason(case)))
        elif status == "disabled":
            disabled.append(name)
    run = sys.argv[2] if len(sys.argv) > 2 else "tests"
    print(f"{run}: {len(skipped)} tests skipped")
    for name, reason in skipped:
        print(f"  skipped: {name}: {reason}")
    if disabled:
        print(f"{run}: {len(disabled)} tests disabled")
        for name in disabled:
            print(f"  disabled: {name}")


if __name__ == "__main__":
    main()
