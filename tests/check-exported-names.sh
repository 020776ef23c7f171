#!/usr/bin/env bash
# Checks that the host's plain functions are exported from the shared library under their
# unmangled names, and that the 16-bit string's internal helpers are not exported.
set -euo pipefail
library="$1"
exported=$(nm -D --defined-only "$library" | awk '{print $3}')
missing=0
for name in \
  dyWString_findNull dyWString_len dyString_len dyWString_reset dyWString_set dyWString_copy \
  dyWString_copy2 dyString_copy dyString_concat dyWString_toString dyWString_concat \
  dyWString_concat2 dyWString_append dyWString_appendStr dyWString_substr dyWString_find \
  dyWString_findStr dyWString_compare dyWString_create dyWString_unicode2utf8 \
  xetRecognizedTextArray_copy xetRecognizedTextArray_insert xetRecognizedTextArray_erase; do
  if ! grep -qx "$name" <<<"$exported"; then
    echo "not exported unmangled: $name"
    missing=1
  fi
done
for name in 'wyn::wstring::appendString' 'wyn::wstring::toWide'; do
  if nm -DC --defined-only "$library" | grep -qF "$name"; then
    echo "exported but internal: $name"
    missing=1
  fi
done
exit "$missing"
