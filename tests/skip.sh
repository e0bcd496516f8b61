#!/bin/sh
# SPDX-FileCopyrightText: The record-echo authors
# SPDX-License-Identifier: MIT
# Stands in for a test that cannot run in this build, so that ctest lists it
# as Skipped, with why, rather than leaving it out.
# Usage: skip.sh WHY
echo "skipped: $1"
exit 77
