#!/usr/bin/env python3
"""Adds to boltlen's MSI what wixl cannot write into it.

  add_msi_tables.py PACKAGE.msi SOURCE.wxs

PACKAGE.msi is the MSI that wixl made from SOURCE.wxs (make_wxs.py), changed in place:

- The database is marked as Shift_JIS (codepage 932). msitools keeps the strings in the codepage
  of the language in WINDOWS_LANGUAGE, which wixl ran with set to ja, but leaves the database's
  own codepage unset: marked, the Japanese Start menu name reads alike on every Windows.
- An Environment table adds the install folder to the end of the user's PATH on installation
  and takes it out on removal, as part of the component of the folder's own files in SOURCE.wxs.
- InstallExecuteSequence gets the two actions that carry out the Environment table.
"""

import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

WIX = {"wix": "http://schemas.microsoft.com/wix/2006/wi"}

FORCE_CODEPAGE = b"\r\n\r\n932\t_ForceCodepage\r\n"
ENVIRONMENT = (
    "Environment\tName\tValue\tComponent_\n"
    "s72\tl255\tL255\ts72\n"
    "Environment\tEnvironment\n"
    "Path\t=-Path\t[~];[INSTALLDIR]\t{component}\n"
)
# At the places Windows Installer's documentation gives these two actions in the sequence.
ENVIRONMENT_ACTIONS = b"RemoveEnvironmentStrings\t\t3300\nWriteEnvironmentStrings\t\t5200\n"


def install_folder_component(wxs: Path) -> str:
    # The component that holds the install folder's own files, whose folder goes on the PATH.
    component = ElementTree.parse(wxs).find(
        ".//wix:Directory[@Id='INSTALLDIR']/wix:Component", WIX)
    if component is None:
        raise SystemExit(f"add_msi_tables.py: {wxs} has no component in INSTALLDIR")
    return component.get("Id")


def main() -> int:
    if len(sys.argv) != 3:
        print("usage: add_msi_tables.py PACKAGE.msi SOURCE.wxs", file=sys.stderr)
        return 2
    package, wxs = Path(sys.argv[1]), Path(sys.argv[2])
    # As wixl ran: msitools reads and writes the strings in the codepage of this language.
    environment = dict(os.environ, WINDOWS_LANGUAGE="ja")

    def msibuild(table: Path) -> None:
        subprocess.run(["msibuild", str(package), "-i", str(table)], env=environment, check=True)

    with tempfile.TemporaryDirectory(prefix="boltlen-msi-tables.") as work:
        tables = Path(work)
        codepage = tables / "_ForceCodepage.idt"
        codepage.write_bytes(FORCE_CODEPAGE)
        msibuild(codepage)

        path_entry = tables / "Environment.idt"
        path_entry.write_text(ENVIRONMENT.format(component=install_folder_component(wxs)),
                              encoding="ascii", newline="")
        sequence = tables / "InstallExecuteSequence.idt"
        sequence.write_bytes(
            subprocess.run(["msiinfo", "export", str(package), "InstallExecuteSequence"],
                           env=environment, check=True, stdout=subprocess.PIPE).stdout +
            ENVIRONMENT_ACTIONS)
        msibuild(path_entry)
        msibuild(sequence)
    return 0


if __name__ == "__main__":
    sys.exit(main())
