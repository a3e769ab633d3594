# The front door: `make run` starts the program, `make test` runs every test.
# Both install what is missing first.

BUILD     ?= build
ASAN      ?= build-asan
BENCHDIR  ?= build-bench
JOBS      ?= $(shell nproc)
CMAKE_GEN  = -G Ninja

.PHONY: run test build bench deps clean format

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: | deps
	@cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release >/dev/null

build: deps $(BUILD)/build.ninja
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/tradewarden6

test: build
	@cd $(BUILD) && ctest -j $(JOBS) --output-on-failure --timeout 300
ifeq ($(CI),true)
	@cmake -S . -B $(ASAN) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DTW_MODEL_ONLY=ON -DTW_SANITIZE=ON >/dev/null
	@cmake --build $(ASAN) -j $(JOBS)
	@cd $(ASAN) && ctest -j $(JOBS) --output-on-failure --timeout 600
endif

bench: deps
	@cmake -S . -B $(BENCHDIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DTW_BENCH=ON >/dev/null
	@cmake --build $(BENCHDIR) -j $(JOBS)
	@for b in $(BENCHDIR)/bench/bench_*; do echo "== $$b"; $$b || exit 1; done

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN) $(BENCHDIR)
