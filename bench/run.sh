#!/usr/bin/env bash
# Builds the benchmarks in Release and prints one markdown table.
# Instructions are counted by valgrind's callgrind and repeat exactly from
# run to run; wall times come from Google Benchmark and are only a guide.
#   bench/run.sh          every row
#   bench/run.sh quick    N = 1 and 10 only, short wall runs (CI)
set -euo pipefail
cd "$(dirname "$0")/.."
quick=${1:-}
build=build-bench

# BENCH_CMAKE_ARGS: more configure options, e.g. warnings as errors in CI.
# shellcheck disable=SC2086
cmake -S bench -B "$build" -DCMAKE_BUILD_TYPE=Release ${BENCH_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
results=$tmp/results

# callgrind over a whole process, stdout on /dev/null: its total.
whole() {
  local key=$1; shift
  valgrind --tool=callgrind --callgrind-out-file="$tmp/${key//\//-}.cg" "$@" \
    >/dev/null 2>"$tmp/${key//\//-}.log"
  echo "$key $(grep -a "^totals:" "$tmp/${key//\//-}.cg" | awk '{print $2}')" >>"$results"
}

# Of a whole run's count, the instructions executed in the program file
# itself (its own code, statically linked libraries included), not in the
# C library or the dynamic linker.
own() {
  local key=$1 program
  program=$(readlink -f "$2")
  callgrind_annotate --inclusive=no --threshold=100 "$tmp/${key//\//-}.cg" |
    sed 's/,//g' | awk -v ob="[$program]" -v k="own/${key#run/}" '
      { at = index($0, ob) }
      at > 0 && at == length($0) - length(ob) + 1 { sum += $1 }
      END { print k, sum + 0 }' >>"$results"
}

# callgrind collecting only inside the functions named by --toggle-collect;
# the program dumps once per row, and each dump is named after its row.
rows() {
  local key=$1; shift
  valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$tmp/$key.cg" \
    "$@" >/dev/null 2>"$tmp/${key//\//-}.log"
  for dump in "$tmp/$key.cg".*; do
    awk '/^desc: Trigger: Client Request: / { name = $5 }
         /^totals:/ { total = $2 }
         END { if (name != "") print name, total }' "$dump" >>"$results"
  done
}

# memcheck's heap summary: allocations and bytes.
heap() {
  local key=$1; shift
  valgrind --tool=memcheck "$@" >/dev/null 2>"$tmp/$key.heap"
  grep 'total heap usage' "$tmp/$key.heap" |
    sed 's/,//g' | awk -v k="$key" '{print "heap/" k, $5, $9}' >>"$results"
}

# memcheck's heap summary of a program's rows, less the same program run
# with "none": the allocations that the rows make.
heaprows() {
  local key=$1 program=$2
  valgrind --tool=memcheck "$program" heap >/dev/null 2>"$tmp/rows.heap"
  valgrind --tool=memcheck "$program" heap none >/dev/null 2>"$tmp/none.heap"
  cat "$tmp/rows.heap" "$tmp/none.heap" | grep 'total heap usage' | sed 's/,//g' |
    awk -v k="$key" '{ a[NR] = $5; b[NR] = $9 } END { print "heap/" k, a[1] - a[2], b[1] - b[2] }' \
      >>"$results"
}

b=$build
whole run/empty/dynamic "$b/bench_empty"
whole run/ours/dynamic "$b/repo/test/TestApplication_Runner"
whole run/gmock/dynamic "$b/bench_gmock_app"
own run/empty/dynamic "$b/bench_empty"
own run/ours/dynamic "$b/repo/test/TestApplication_Runner"
own run/gmock/dynamic "$b/bench_gmock_app"
whole run/empty/static "$b/bench_empty_static"
whole run/ours/static "$b/bench_runner_static"
whole run/gmock/static "$b/bench_gmock_app_static"
rows ours-stress --toggle-collect=BenchStressRegion "$b/bench_ours" stress $quick
rows gmock-stress --toggle-collect=BenchStressRegion "$b/bench_gmock" stress $quick
rows ours-checks --toggle-collect=UnityAssertEqualNumber \
  --toggle-collect=UnityAssertEqualMemory --toggle-collect=UnityAssertEqualString \
  "$b/bench_ours" checks
for peer in ours gmock cmocka; do
  rows "options-$peer" --toggle-collect=BenchOptionsRegion "$b/bench_options_$peer" rows $quick
  heaprows "options/$peer" "$b/bench_options_$peer"
done
heap empty "$b/bench_empty"
heap ours "$b/repo/test/TestApplication_Runner"
heap gmock "$b/bench_gmock_app"

# Wall times: nanoseconds per iteration, from the CSV files.
"$b/bench_ours" wall "$tmp/ours.csv" "$b/repo/test/TestApplication_Runner" \
  "$b/bench_empty" $quick >/dev/null 2>&1
"$b/bench_gmock" wall "$tmp/gmock.csv" "$b/bench_gmock_app" $quick >/dev/null 2>&1
cat "$tmp/ours.csv" "$tmp/gmock.csv" | awk -F, '$1 ~ /^"/ {
    name = $1; gsub(/"/, "", name); sub(/\/real_time$/, "", name)
    f = $5 == "ns" ? 1 : $5 == "us" ? 1e3 : $5 == "ms" ? 1e6 : 1e9
    print "wall/" name, $3 * f }' >>"$results"

# Every measurement must have given its figures.
if awk 'NF < 2 || $2 == "" { bad = 1; print "no figure for " $1 > "/dev/stderr" }
        END { exit bad }' "$results"; then :; else exit 1; fi

if [ -n "$quick" ]; then sizes="1 10"; else sizes="1 10 100 1000 2048"; fi
awk -v sizes="$sizes" -f bench/table.awk "$results"
echo
if [ -n "$quick" ]; then sizes="1 10"; else sizes="1 10 100"; fi
awk -v sizes="$sizes" -f bench/options.awk "$results"
