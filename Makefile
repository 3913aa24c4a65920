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

bench: build
	./$(BUILD_DIR)/bench/carpark_bench

clean:
	rm -rf $(BUILD_DIR)

# Fuzzes the save-file reader with libFuzzer for FUZZ_SECONDS (clang only; `make test` needs none
# of it). New inputs it finds stay in $(FUZZ_DIR)/corpus, crashes in $(FUZZ_DIR)/crash-*.
FUZZ_SECONDS ?= 60
FUZZ_DIR ?= build-fuzz
FUZZ_CXX ?= clang++
FUZZ_FLAGS ?=

.PHONY: fuzz
fuzz:
	mkdir -p $(FUZZ_DIR)/corpus
	$(FUZZ_CXX) -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
		-I. fuzz/NrbfReaderFuzz.cpp engine/serialization/*.cpp -o $(FUZZ_DIR)/nrbf_reader_fuzz
	$(FUZZ_DIR)/nrbf_reader_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=16384 -timeout=10 \
		-rss_limit_mb=2048 -dict=fuzz/nrbf.dict -artifact_prefix=$(FUZZ_DIR)/ \
		$(FUZZ_FLAGS) $(FUZZ_DIR)/corpus fuzz/corpus/nrbf

# The save-file round trip: ours against the platform's serializer under Mono (scripts/bench-nrbf.sh).
.PHONY: bench-nrbf
bench-nrbf: build
	./scripts/bench-nrbf.sh $(BUILD_DIR)
