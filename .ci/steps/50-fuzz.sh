# Builds the fuzz targets with clang and libFuzzer and runs each for a fixed
# number of inputs from its seed corpus, with a fixed seed so that a run can
# be repeated. A crash or a broken property fails the step; the input that
# did it is printed in hex and kept under build-fuzz/artifacts/.
# FUZZ_SECONDS=N runs each target for N seconds instead, with a random seed.
# Then CTest runs the planted faults: each target, built with a fault put
# into a copy of the code it checks, must stop at a broken property.
cd "$(dirname "$0")/../.."
. .ci/lib.sh
need_packages cmake make clang libclang-rt-14-dev

cmake -S fuzz -B build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-fuzz -j "$JOBS"

# target, seed corpus, runs, longest input
fuzz() {
  local target=$1 corpus=$2 runs=$3 maxlen=$4
  local work=build-fuzz/corpus/$corpus art=build-fuzz/artifacts/$corpus/
  local budget=(-runs="$runs" -seed=1)
  if [ -n "${FUZZ_SECONDS:-}" ]; then
    budget=(-max_total_time="$FUZZ_SECONDS" -seed=0)  # the corpus grows over runs
  else
    rm -rf "$work"  # the same inputs in every run
  fi
  rm -rf "$art"
  mkdir -p "$work" "$art"
  echo "fuzz: $target, ${budget[*]}"
  if ! "build-fuzz/$target" "$work" "fuzz/corpus/$corpus" "${budget[@]}" \
       -max_len="$maxlen" -timeout=10 -artifact_prefix="$art" -print_final_stats=1 2>&1 |
       grep -v -E '^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse)'; then
    for input in "$art"*; do
      [ -e "$input" ] || continue
      echo "fuzz: failing input $input:"
      od -A d -t x1 -v "$input"
      echo "fuzz: replay with build-fuzz/$target $input"
    done
    return 1
  fi
}

fuzz FuzzText text 150000 256
fuzz FuzzArena arena 150000 256
fuzz FuzzMocks mocks 100000 512
fuzz FuzzLogReport logreport 50000 1024
ctest --test-dir build-fuzz -j "$JOBS" --output-on-failure
