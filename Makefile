# The two commands a player or developer needs: `make run` plays, `make test` passes the tests.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure build run test bench clean format

all: build

deps:
	./scripts/deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/carpark

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 600

# Lays out every C++ file by .clang-format; make test fails on a file that is not.
format:
	./scripts/format.sh

# The speed figures (frames, start-up, memory, headless, verify, physics, save file), medians of
# BENCH_RUNS runs, under taskset -c BENCH_CPUS when given; scripts/bench-compare.sh OLD NEW sets
# two commits side by side. `make bench-micro` runs every in-process benchmark on its own.
BENCH_RUNS ?= 5
BENCH_CPUS ?=
bench: build
	./scripts/bench_figures.py --runs $(BENCH_RUNS) $(if $(BENCH_CPUS),--cpus $(BENCH_CPUS)) $(BUILD_DIR)

.PHONY: bench-micro
bench-micro: build
	./$(BUILD_DIR)/bench/carpark_bench

clean:
	rm -rf $(BUILD_DIR)

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, built with clang in its
# own folder; any report fails the test that made it. Two things keep the system's own memory out
# of the leak report: scripts/sanitize.supp names the libraries that keep memory for the life of
# the process, and Mesa's software driver is loaded from the start, so it is never unloaded with
# its memory still in use (which the leak checker would see as lost, with no names to go by).
SANITIZE_DIR ?= build-sanitize
SOFTWARE_GL_DRIVER := $(firstword $(wildcard /usr/lib/*/dri/swrast_dri.so))

.PHONY: test-sanitize
test-sanitize: deps
	CC=clang CXX=clang++ cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCARPARK_SANITIZE=ON -DCARPARK_BUILD_BENCH=OFF
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && \
		LD_PRELOAD=$(SOFTWARE_GL_DRIVER) \
		ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/sanitize.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS) --timeout 900

# The ad network's worker and the main-thread dispatcher under ThreadSanitizer: the two test
# executables whose ad events are raised on the network's worker (small; make test runs them
# without it).
TSAN_DIR ?= build-tsan

.PHONY: test-threads
test-threads: deps
	CC=clang CXX=clang++ cmake -S . -B $(TSAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCARPARK_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS=-fsanitize=thread \
		-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread
	cmake --build $(TSAN_DIR) -j $(JOBS) --target platform_ads_tests game_ads_tests
	TSAN_OPTIONS=halt_on_error=1 $(TSAN_DIR)/tests/platform_ads_tests
	TSAN_OPTIONS=halt_on_error=1 $(TSAN_DIR)/tests/game_ads_tests

# Fuzzes every reader of outside input with libFuzzer for FUZZ_SECONDS each, all at once (clang;
# make test needs none of it): the save files, profile import, level files, data files, scripts.
# New inputs stay in $(FUZZ_DIR)/corpus/<target>, crashes in $(FUZZ_DIR)/<target>-crash-*.
FUZZ_SECONDS ?= 60
FUZZ_DIR ?= build-fuzz
FUZZ_TARGETS ?= nrbf_reader_fuzz save_file_fuzz profile_import_fuzz level_file_fuzz \
	data_file_fuzz script_fuzz

.PHONY: fuzz
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCARPARK_FUZZ=ON -DCARPARK_BUILD_TESTS=OFF -DCARPARK_BUILD_BENCH=OFF
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(FUZZ_TARGETS)
	./scripts/fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# The save-file round trip: ours against the platform's serializer under Mono (scripts/bench-nrbf.sh).
.PHONY: bench-nrbf
bench-nrbf: build
	./scripts/bench-nrbf.sh $(BUILD_DIR)
