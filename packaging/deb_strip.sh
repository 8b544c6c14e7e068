#!/bin/sh
# Strips a program for the .deb as Debian's own tools do: its symbols, and the compiler's version
# notes that no one reads at run time.
exec strip --remove-section=.comment --remove-section=.note "$@"
