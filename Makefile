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

# Every benchmark program, its repetitions interleaved at random with the
# other benchmarks' and written as JSON; then the goals met by the minima.
BENCH_RESULTS = $(BENCHDIR)/bench-results
BENCH_FLAGS  ?= --benchmark_repetitions=7 --benchmark_min_time=0.2 \
                --benchmark_enable_random_interleaving=true \
                --benchmark_display_aggregates_only=true
# A program that waits on something (a dialog left open) stops the run
# instead of holding it for ever.
BENCH_TIMEOUT ?= 15m

bench: deps
	@cmake -S . -B $(BENCHDIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DTW_BENCH=ON >/dev/null
	@cmake --build $(BENCHDIR) -j $(JOBS)
	@rm -rf $(BENCH_RESULTS) && mkdir -p $(BENCH_RESULTS)
	@for b in $(BENCHDIR)/bench/bench_*; do \
	  [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	  name=$$(basename "$$b"); echo "== $$name"; \
	  QT_QPA_PLATFORM=offscreen timeout $(BENCH_TIMEOUT) "$$b" $(BENCH_FLAGS) \
	    --benchmark_out="$(BENCH_RESULTS)/$$name.json" --benchmark_out_format=json \
	    || { echo "$$name failed or ran past $(BENCH_TIMEOUT)"; exit 1; }; \
	done
	@python3 tools/bench_goals.py $(BENCH_RESULTS)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN) $(BENCHDIR)
