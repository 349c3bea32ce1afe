#!/bin/sh
# The source checks run on small trees of their own: scripts/check-layout against a modules list
# (an include up from a sub-folder, a sibling the list does not name, a list out of order), and
# scripts/check-columns (the column limit counted in characters, raw strings left out).
# Usage: layout_checks_test.sh SOURCE_DIR
set -u
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# A tree with the two scripts, the column limit and a modules list: text beneath app/sub beneath app.
fresh_tree() {
    rm -rf "$scratch/tree"
    mkdir -p "$scratch/tree/scripts" "$scratch/tree/tests" "$scratch/tree/bench" "$scratch/tree/share" \
        "$scratch/tree/src/text" "$scratch/tree/src/app/sub" "$scratch/tree/src/app/other"
    cp "$source_dir/scripts/check-layout" "$source_dir/scripts/check-columns" "$scratch/tree/scripts/"
    printf 'ColumnLimit: 20\n' >"$scratch/tree/.clang-format"
    printf 'text:\napp/other: text\napp/sub: text\napp: app/sub app/other\n' >"$scratch/tree/src/modules.txt"
    printf '#include <string>\n' >"$scratch/tree/src/text/text.h"
    printf '#include "text/text.h"\n' >"$scratch/tree/src/app/sub/sub.h"
    printf '#include "text/text.h"\n' >"$scratch/tree/src/app/other/other.h"
    printf '#include "app/sub/sub.h"\n#include "app/app.h"\n#include "text/text.h"\n' >"$scratch/tree/src/app/app.cpp"
    printf '#include "app/other/other.h"\n' >"$scratch/tree/src/app/app.h"
}

# expect SCRIPT STATUS TEXT DESCRIPTION: runs the script on the tree; its status must be STATUS and
# its output must hold TEXT (when not empty).
expect() {
    output=$("$scratch/tree/scripts/$1" 2>&1)
    status=$?
    if [ "$status" -ne "$2" ] || { [ -n "$3" ] && ! printf '%s' "$output" | grep -qF -- "$3"; }; then
        echo "FAILED: $4: $1 gave status $status (wanted $2) and said:" >&2
        printf '%s\n' "$output" | sed 's/^/    /' >&2
        [ -n "$3" ] && echo "    (wanted it to say: $3)" >&2
        failures=$((failures + 1))
    fi
}

fresh_tree
expect check-layout 0 "every include points down" "a tree whose includes point down"

fresh_tree
printf '#include "app/app.h"\n' >>"$scratch/tree/src/app/sub/sub.h"
expect check-layout 1 'src/app/sub/sub.h:2: #include "app/app.h"  (app/sub may not include app)' \
    "a sub-folder that includes its parent's header"

fresh_tree
printf '#include "app/other/other.h"\n' >"$scratch/tree/src/app/sub/sub.cpp"
expect check-layout 1 "(app/sub may not include app/other)" "a sibling that the list does not name"
sed -i 's|^app/sub: text|app/sub: app/other|' "$scratch/tree/src/modules.txt"
expect check-layout 0 "" "the same sibling once the list names it"

fresh_tree
printf '#include "app/other/other.h"\n' >"$scratch/tree/src/app/sub/sub.cpp"
printf '#include "app/sub/sub.h"\n' >"$scratch/tree/src/app/other/other.cpp"
printf 'text:\napp/other app/sub: text\napp: app/sub app/other\n' >"$scratch/tree/src/modules.txt"
expect check-layout 0 "" "two siblings on one line, each including the other"
printf '#include "app/app.h"\n' >>"$scratch/tree/src/app/other/other.cpp"
expect check-layout 1 "(app/other may not include app)" "one of them including its parent"

fresh_tree
printf '#include "app/sub/sub.h"\n' >>"$scratch/tree/src/text/text.h"
expect check-layout 1 "(text may not include app/sub)" "a module that includes one above it"

fresh_tree
mkdir "$scratch/tree/src/app/new"
printf 'int x;\n' >"$scratch/tree/src/app/new/new.cpp"
expect check-layout 1 "src/app/new is no module of src/modules.txt" "a folder that the list lacks"

fresh_tree
printf 'app/other: text\napp/sub: app/other\ntext:\napp: app/sub\n' >"$scratch/tree/src/modules.txt"
expect check-layout 1 "app/other names text, which no line above makes" "a list out of order"

fresh_tree
printf 'text:\napp/other: text\napp/sub: text\napp: app/sub\n' >"$scratch/tree/src/modules.txt"
expect check-layout 1 "app/other must lie beneath app, which does not name it" \
    "a sub-folder that its parent does not name"

fresh_tree
printf 'gone: text\n' >>"$scratch/tree/src/modules.txt"
expect check-layout 1 "names gone, which is no folder of src/" "a list line of a folder that is gone"

# A tree of one file for the column limit of 20.
columns_tree() {
    fresh_tree
    rm -r "$scratch/tree/src/app" "$scratch/tree/src/text/text.h"
}

columns_tree
printf 'int abcdefghijklmno;\n// ééééééééééééééééé\n' >"$scratch/tree/src/text/text.cpp"
expect check-columns 0 "" "lines of 20 columns, one of them of 37 bytes"
printf 'int abcdefghijklmnop;\n' >>"$scratch/tree/src/text/text.cpp"
expect check-columns 1 "src/text/text.cpp:3: 21 columns, more than 20" "a line of 21 columns"

columns_tree
printf 'auto s = R"x(\na line of the raw string, long\n)x"; int a_long_name_here;\nint b;\n' \
    >"$scratch/tree/src/text/text.cpp"
expect check-columns 0 "" "long lines inside a raw string"
printf 'int c_long_name_after_it;\n' >>"$scratch/tree/src/text/text.cpp"
expect check-columns 1 "src/text/text.cpp:5: 25 columns" "a long line after the raw string has closed"

columns_tree
printf 'auto r = " R" "(";\nint c_long_name_after_it;\n' >"$scratch/tree/src/text/text.cpp"
expect check-columns 1 "src/text/text.cpp:2: 25 columns" 'an R" inside an ordinary string, which opens no raw string'

[ "$failures" -eq 0 ] && echo "layout checks: every case passed"
[ "$failures" -eq 0 ]
