#!/usr/bin/python3
"""Starts Orca with its debug log written line by line, so that a test can
read what Orca speaks as soon as it speaks it (Orca's own --debug-file is
written in blocks of several kilobytes).

Usage: orca_logged.py LOG [orca options...]
"""
import runpy
import sys

from orca import debug

log = sys.argv[1]
debug.debugFile = open(log, "w", buffering=1)
# What is spoken is logged at the level of information; the finer levels
# only make the log long.
debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
sys.argv = ["orca"] + sys.argv[2:]
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
# This Orca lives in a D-Bus session and X display of its own; a screen
# reader of the same user elsewhere on the machine is none of its business.
launcher["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
