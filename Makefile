# make run   : install what is missing, build the editor alone, start it
# make test  : install what is missing, build everything, run every test
# make asan  : the whole suite again under AddressSanitizer + UBSan
# make fuzz  : build and run the reader's fuzz target (FUZZ_SECONDS, default 60)
# make bench : build and run the benchmarks, then a summary of their goals
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

.PHONY: deps configure build run test asan fuzz bench clean

deps:
	tools/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The editor target brings its compiled translations, which it finds in the
# working directory: the tests and benchmarks are not built for it.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target morvane
	cd $(BUILD) && ./morvane

test: build
	ctest --test-dir $(BUILD) --output-on-failure --no-tests=error -j $(JOBS)

asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DMORVANE_SANITIZE=ON -DMORVANE_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure --no-tests=error -j $(JOBS)

fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVANE_FUZZ=ON \
	    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_reader
	fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS)

bench: build
	tools/run-benchmarks $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
