#!/usr/bin/env bash
# The DLL exports exactly QuorvelDirset (ordinal 1) and QuorvelMirnlib (ordinal 2),
# undecorated, and imports only system DLLs.
set -eu
dll=$1
dump=$(i686-w64-mingw32-objdump -p "$dll")
names=$(printf '%s\n' "$dump" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | grep '\[' | grep -v 'Ordinal/Name')
expected=$'\t[   0] QuorvelDirset\n\t[   1] QuorvelMirnlib'
if [ "$names" != "$expected" ]; then
  echo "unexpected export names:"; printf '%s\n' "$names"; exit 1
fi
printf '%s\n' "$dump" | grep -q 'Ordinal Base 1' || { echo "ordinal base is not 1"; exit 1; }
if printf '%s\n' "$dump" | grep -E 'DLL Name: (libstdc|libgcc|libwinpthread)'; then
  echo "the C++ runtime must be linked statically"; exit 1
fi
echo "exports ok"
