#!/usr/bin/env bash
# Builds the benchmarks in Release, prints their markdown tables and checks
# each goal against bench/README.md. Instructions are counted by valgrind's
# callgrind and repeat exactly from run to run; wall times come from Google
# Benchmark and are only a guide.
#   bench/run.sh          every figure; rewrites the tables of
#                         bench/README.md and bench/one-queue.svg
#   bench/run.sh quick    GoogleMock's N = 1000 and 2048 and wall times of
#                         those N left out, short wall runs (CI); writes
#                         nothing in bench/, and fails also when the
#                         README's rows are not those the run makes
# Either fails for a goal that the run misses and the README claims as met.
set -euo pipefail
cd "$(dirname "$0")/.."
quick=${1:-}
build=build-bench

# BENCH_CMAKE_ARGS: more configure options, e.g. warnings as errors in CI.
# shellcheck disable=SC2086
cmake -S bench -B "$build" -DCMAKE_BUILD_TYPE=Release ${BENCH_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >/dev/null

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
rows generated-stress --toggle-collect=BenchStressRegion "$b/bench_generated" stress
rows cmocka-stress --toggle-collect=BenchStressRegion "$b/bench_stress_cmocka" stress
rows ours-checks --toggle-collect=UnityAssertEqualNumber \
  --toggle-collect=UnityAssertEqualMemory --toggle-collect=UnityAssertEqualString \
  "$b/bench_ours" checks
for peer in ours gmock cmocka; do
  rows "options-$peer" --toggle-collect=BenchOptionsRegion "$b/bench_options_$peer" rows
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

# A whole mutation run of the sensor's module on 2 jobs pinned to 2 cores,
# as on a 2-core machine: the best of three, in seconds, and the number of
# mutants. Where CPUs 0 and 1 are not this process's to use, the 2 jobs
# run unpinned.
table_file=$b/bench_hygro_runner_mutants/mutants.tsv
two_cores=()
if command -v taskset >/dev/null && taskset -c 0,1 true 2>/dev/null; then
  two_cores=(taskset -c 0,1)
else
  echo "bench: taskset cannot pin to CPUs 0 and 1; the mutation run uses 2 jobs unpinned" >&2
fi
best=""
for try in 1 2 3; do
  start=$(date +%s.%N)
  "${two_cores[@]}" "$b/repo/tools/bin/mutants" --table "$table_file" --jobs 2 -- \
    "$b/bench_hygro_runner_Mutation" >/dev/null
  end=$(date +%s.%N)
  best=$(awk -v a="$start" -v z="$end" -v best="$best" \
    'BEGIN { t = z - a; print (best == "" || t < best) ? t : best }')
done
echo "mutation/sensor $best $(grep -c '^mutant' "$table_file")" >>"$results"

# Every measurement must have given its figures.
if awk 'NF < 2 || $2 == "" { bad = 1; print "no figure for " $1 > "/dev/stderr" }
        END { exit bad }' "$results"; then :; else exit 1; fi

sizes="1 10 100 1000 2048"
# A generated mock's goal per expectation at N = 2048, in one queue.
queue_goal=400
tables=$tmp/tables
mkdir "$tables"
table() { awk -f bench/format.awk "$@" "$results"; }
table -v sizes="$sizes" -f bench/table.awk >"$tables/main"
table -v sizes="$sizes" -v goal=$queue_goal -f bench/queue.awk >"$tables/queue"
table -v sizes="1 10 100" -f bench/options.awk >"$tables/options"
table -v goal=10 -f bench/mutation.awk >"$tables/mutation"
cat "$tables/main"; echo; cat "$tables/queue"; echo; cat "$tables/options"; echo
cat "$tables/mutation"

# The goals, against what the README claims; a quick run also holds the
# README to the rows the run makes.
status=0
awk -v rows="$([ -n "$quick" ] && echo 1)" -f bench/goals.awk bench/README.md \
  "$tables/main" "$tables/queue" "$tables/options" "$tables/mutation" || status=1

plot=bench/one-queue.svg
[ -n "$quick" ] && plot=$build/one-queue.svg
table -v sizes="$sizes" -v goal=$queue_goal -f bench/plot.awk >"$plot"
if [ -z "$quick" ]; then
  # Each table of the README sits between its marker and the end marker.
  awk -v dir="$tables" '
    skip && /^<!-- end of table -->$/ { skip = 0 }
    skip { next }
    { print }
    match($0, /^<!-- bench\/run.sh writes the table below: [a-z]+ -->$/) {
      name = $0; sub(/.*below: /, "", name); sub(/ -->$/, "", name)
      while ((getline line < (dir "/" name)) > 0) print line
      close(dir "/" name)
      skip = 1
    }
    END { if (skip) { print "bench/README.md: no end of table marker" > "/dev/stderr"; exit 1 } }' \
    bench/README.md >"$tmp/README.md"
  cp "$tmp/README.md" bench/README.md
fi
exit $status
