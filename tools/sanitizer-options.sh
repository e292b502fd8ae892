# The CMake options of build-asan, shared by tools/test.sh and tools/fuzz.sh (sourced): clang,
# AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets; no benchmarks. -O1
# with line tables keeps the suite quick under the sanitizers and their reports readable;
# Debug keeps asserts.
sanitizerOptions=(
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
    -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_C_FLAGS_DEBUG=-O1 -g1" "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1"
    -DPLUMTREL_SANITIZE=ON -DPLUMTREL_FUZZ=ON -DPLUMTREL_BENCH=OFF
)
# A fault found by UndefinedBehaviorSanitizer shows where it was reached from.
export UBSAN_OPTIONS=print_stacktrace=1
