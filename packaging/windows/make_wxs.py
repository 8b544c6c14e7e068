#!/usr/bin/env python3
"""Writes the WiX source of boltlen's MSI from an installed tree.

  make_wxs.py TREE VERSION OUTPUT.wxs [ICON.ico]

The files are named relative to TREE: wixl runs in it. ICON, given with the window, is the Start
menu entry's and the uninstall entry's icon.

Every file under TREE is installed into the user's own program folder,
%LOCALAPPDATA%\\Programs\\boltlen, without administrator rights. One component per folder holds
that folder's files, with a value under HKCU as its key path, as a per-user installation needs.
The Start menu entry is made when TREE holds boltlen.exe. The folder is added to the user's PATH
afterwards (add_msi_tables.py adds the Environment table that wixl cannot write).
"""

import os
import sys
import uuid
from pathlib import Path
from xml.sax.saxutils import quoteattr

# The product's identity across versions: an MSI of a later version replaces an earlier one.
UPGRADE_CODE = "8B0E5B2C-1F4E-4C55-9E2A-6D3B4C0A7E11"
NAMESPACE = uuid.UUID(UPGRADE_CODE)
REGISTRY_KEY = r"Software\boltlen"
# A long name with an 8.3 name for systems that keep to short names. Its Japanese reaches the MSI
# only when wixl runs with WINDOWS_LANGUAGE=ja (scripts/windows/package).
START_MENU_NAME = "BOLTLEN|ボルト長さ計算"


def guid(name: str) -> str:
    return str(uuid.uuid5(NAMESPACE, name)).upper()


def identifier(prefix: str, relative: str) -> str:
    # MSI identifiers: letters, digits, underscores and dots, at most 72 characters; a hash
    # keeps long or non-ASCII paths apart.
    cleaned = "".join(c if c.isascii() and (c.isalnum() or c in "_.") else "_" for c in relative)
    return f"{prefix}_{uuid.uuid5(NAMESPACE, relative).hex[:12]}_{cleaned}"[:72]


def main() -> int:
    tree, version, output = Path(sys.argv[1]), sys.argv[2], Path(sys.argv[3])
    # wixl finds files only by paths relative to where it runs.
    icon = os.path.relpath(sys.argv[4], tree) if len(sys.argv) > 4 else None
    with_window = (tree / "boltlen.exe").is_file()
    if with_window and icon is None:
        print("make_wxs.py: the window's package needs its icon", file=sys.stderr)
        return 2
    lines = []
    add = lines.append
    add('<?xml version="1.0" encoding="utf-8"?>')
    add('<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">')
    add(f'  <Product Id="*" Name="boltlen" Language="1041" Codepage="932" Version="{version}"'
        f' Manufacturer="the boltlen developers" UpgradeCode="{UPGRADE_CODE}">')
    add('    <Package InstallerVersion="500" Compressed="yes" InstallScope="perUser"'
        ' SummaryCodepage="932"'
        ' Description="boltlen: bolt length calculator"/>')
    add('    <Property Id="ARPNOMODIFY" Value="1"/>')
    add('    <MajorUpgrade DowngradeErrorMessage="A newer boltlen is installed."/>')
    add('    <Media Id="1" Cabinet="boltlen.cab" EmbedCab="yes"/>')
    if with_window:
        # The icon file alone: the installer keeps a copy of it in the package and on disk.
        add(f'    <Icon Id="boltlen.ico" SourceFile={quoteattr(icon)}/>')
        add('    <Property Id="ARPPRODUCTICON" Value="boltlen.ico"/>')

    components = []

    def folder(path: Path, relative: str, depth: int) -> None:
        indent = "  " * depth
        files = sorted(p for p in path.iterdir() if p.is_file())
        if files or relative == "":
            component = identifier("C", relative or "root")
            components.append(component)
            add(f'{indent}<Component Id="{component}" Guid="{guid("component:" + relative)}"'
                ' Win64="yes">')
            add(f'{indent}  <RegistryValue Root="HKCU" Key="{REGISTRY_KEY}\\Components"'
                f' Name="{component}" Type="integer" Value="1" KeyPath="yes"/>')
            add(f'{indent}  <RemoveFolder Id="{identifier("R", relative or "root")}"'
                ' On="uninstall"/>')
            for file in files:
                name = f"{relative}/{file.name}" if relative else file.name
                add(f'{indent}  <File Id="{identifier("F", name)}" Name={quoteattr(file.name)}'
                    f' Source={quoteattr(name)}/>')
            add(f'{indent}</Component>')
        for sub in sorted(p for p in path.iterdir() if p.is_dir()):
            name = f"{relative}/{sub.name}" if relative else sub.name
            add(f'{indent}<Directory Id="{identifier("D", name)}" Name={quoteattr(sub.name)}>')
            folder(sub, name, depth + 1)
            add(f'{indent}</Directory>')

    add('    <Directory Id="TARGETDIR" Name="SourceDir">')
    add('      <Directory Id="LocalAppDataFolder">')
    add('        <Directory Id="UserPrograms" Name="Programs">')
    add('          <Directory Id="INSTALLDIR" Name="boltlen">')
    folder(tree, "", 6)
    add('          </Directory>')
    add('        </Directory>')
    add('      </Directory>')
    if with_window:
        add('      <Directory Id="ProgramMenuFolder">')
        add('        <Component Id="StartMenu" Guid="' + guid("start menu") + '" Win64="yes">')
        add(f'          <Shortcut Id="StartMenuShortcut" Name="{START_MENU_NAME}"'
            ' Description="boltlen" Target="[INSTALLDIR]boltlen.exe" WorkingDirectory="INSTALLDIR"'
            ' Icon="boltlen.ico"/>')
        add(f'          <RegistryValue Root="HKCU" Key="{REGISTRY_KEY}" Name="StartMenu"'
            ' Type="integer" Value="1" KeyPath="yes"/>')
        add('        </Component>')
        add('      </Directory>')
        components.append("StartMenu")
    add('    </Directory>')
    add('    <Feature Id="Complete" Level="1">')
    for component in components:
        add(f'      <ComponentRef Id="{component}"/>')
    add('    </Feature>')
    add('  </Product>')
    add('</Wix>')
    output.write_text("\n".join(lines) + "\n", encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
