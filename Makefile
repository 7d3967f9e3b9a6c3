# Entry point. `make run` starts the program, `make test` runs every test.
BUILD ?= build
JOBS  ?= $(shell nproc)
# Extra options of the first configuration of $(BUILD), e.g. -DNORV_WARNINGS_AS_ERRORS=ON.
CMAKE_FLAGS ?=

.PHONY: all deps deps-run build run test bench fuzz sanitize format-check clean

all: build

deps-run:
	@scripts/setup-deps run

deps:
	@scripts/setup-deps test

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: deps-run $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target norv
	$(BUILD)/norv

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DNORV_BUILD_BENCH=ON -DNORV_BUILD_GUI=ON -DNORV_BUILD_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	set -e; for b in build-bench/bench/*_bench; do $$b; done

# Builds every libFuzzer target, then runs each for FUZZ_SECONDS from its seeds in
# fuzz/corpus/<name>/ (the program's files of its kind among the test fixtures,
# and inputs that once found a fault; what it finds grows build-fuzz/corpus/<name>/). Every target runs, whatever an
# earlier one found; a crash, a sanitizer report or an input that hangs past
# FUZZ_TIMEOUT seconds fails the rule at the end and leaves the input in
# build-fuzz/findings/. An input slower than FUZZ_SLOW seconds is only reported
# (and kept there as slow-unit-*): on a busy machine slow is no fault. The caches
# of the font libraries that the QTF layout fills are no leaks of ours
# (fuzz/lsan.supp).
FUZZ_SECONDS ?= 60
FUZZ_SLOW ?= 10
FUZZ_TIMEOUT ?= 120
# Inputs up to this size, past the bounds of the readers (a paragraph, the
# paragraphs and cells of a document, the lines of a tournament file).
FUZZ_MAX_LEN ?= 262144
fuzz: deps
	CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNORV_BUILD_FUZZ=ON -DNORV_BUILD_GUI=OFF -DNORV_BUILD_TESTS=OFF
	cmake --build build-fuzz -j $(JOBS) --target fuzz_targets
	mkdir -p build-fuzz/findings; failed=""; for f in build-fuzz/fuzz/*_fuzz; do \
	  name=$$(basename $$f _fuzz); mkdir -p build-fuzz/corpus/$$name; \
	  seeds=$$( [ -d fuzz/corpus/$$name ] && echo fuzz/corpus/$$name || true ); \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/fuzz/lsan.supp \
	  $$f build-fuzz/corpus/$$name $$seeds -max_total_time=$(FUZZ_SECONDS) \
	    -timeout=$(FUZZ_TIMEOUT) -report_slow_units=$(FUZZ_SLOW) -max_len=$(FUZZ_MAX_LEN) \
	    -artifact_prefix=build-fuzz/findings/$$name- -print_final_stats=1 || failed="$$failed $$name"; \
	done; \
	if [ -n "$$failed" ]; then echo "fuzz: findings of$$failed in build-fuzz/findings/"; exit 1; fi

# Every source kept in the repository's .clang-format; `clang-format -i` mends a file.
format-check: deps
	git ls-files '*.cpp' '*.h' '*.inc' | xargs clang-format --dry-run --Werror

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer in its
# own folder; any report fails the test that caused it. Not part of `make test`.
# -O1 and line tables only: the program's code compiles in half the time, the
# reports still name their lines; each test gets three times its usual time limit.
# Without NDEBUG: the assertions of the invariants the code relies on stay on.
# Only what the tests run is built (not the program nor the link checks).
# Built by clang with warnings as errors: the one build of the logic, the
# widgets and the tests by the second compiler, which finds warnings GCC does not.
# A folder configured by another compiler is started afresh: CMake would delete
# its cache on the change of compiler and drop the options given here with it.
sanitize: deps
	@if [ -f build-sanitize/CMakeCache.txt ] && \
	  ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++$$' build-sanitize/CMakeCache.txt; then \
	  rm -rf build-sanitize; fi
	cmake -S . -B build-sanitize -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DNORV_SANITIZE=ON -DNORV_TEST_TIMEOUT=360 \
	  -DNORV_WARNINGS_AS_ERRORS=ON
	cmake --build build-sanitize -j $(JOBS) --target test_programs
	cd build-sanitize && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1 \
	  UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) build-bench build-fuzz build-sanitize
