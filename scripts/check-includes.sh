#!/usr/bin/env bash
# Usage: scripts/check-includes.sh [SOURCE FOLDER]
# A folder includes only its own row and the rows before it. The game's folders may call upwards from .cpp files, the
# strict ones never; nothing includes the sandbox or the tests, and heavy libraries stay out of headers.
set -euo pipefail
cd "${1:-$(dirname "$0")/../src}"

grep -rnE '^#include' --include='*.h' --include='*.cpp' . | awk -F: '
  BEGIN {
    rows = split("base platform engine runtime net model world client ui views,battle,startup windows tutorials app", names, " ")
    for (i = 1; i <= rows; i++) {
      count = split(names[i], folders, ",")
      for (j = 1; j <= count; j++) row[folders[j]] = i
    }
  }
  function refuse(reason) {
    print "src/" substr($1, 3) ":" $2 ": " reason
    failed = 1
  }
  {
    split($1, path, "/")
    from = path[2]
    header = $1 ~ /\.h$/
    strict = from ~ /^(base|platform|engine|net|model|world)$/
  }
  $3 ~ /"/ {
    split($3, quoted, "[\"/]")
    to = quoted[2]
    if (!(to in row)) refuse("includes \"" to "\", which is no folder of src/")
    else if (row[to] > row[from] && (strict || header)) refuse(from " must not include " to)
    else if (to == "runtime" && strict) refuse(from " must not include runtime, which calls upwards")
  }
  header && $3 ~ /<(asio|nlohmann|curl|SDL|E?GL|httplib)/ { refuse("this library belongs in a .cpp file") }
  END { exit failed }
'
