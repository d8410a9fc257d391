#!/usr/bin/env bash
# The program imports only the libraries its start needs: the spooler, the common
# dialogs and the shell are loaded when first used (winkit/late_function.h), and
# the C++ runtime is linked statically.
set -eu
exe=$1
dlls=$(i686-w64-mingw32-objdump -p "$exe" | sed -n 's/^\tDLL Name: //p' | tr '[:upper:]' '[:lower:]')
status=0
for late in winspool.drv comdlg32.dll shell32.dll libstdc++-6.dll libgcc_s_dw2-1.dll libwinpthread-1.dll; do
  if printf '%s\n' "$dlls" | grep -qxF "$late"; then
    echo "yavmor.exe imports $late at its start"
    status=1
  fi
done
[ $status -eq 0 ] && echo "imports ok"
exit $status
