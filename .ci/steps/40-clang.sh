# Every test again, built with clang and clang++, warnings as errors.
cd "$(dirname "$0")/../.."
. .ci/lib.sh
need_build_packages clang
CC=clang CXX=clang++ cmake -S . -B build-clang -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-clang -j "$JOBS"
ctest --test-dir build-clang -LE nested --output-on-failure -j "$JOBS"
