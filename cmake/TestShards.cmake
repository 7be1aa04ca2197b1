# A test program's cases share a few processes instead of one process each:
# starting a process (the toolkit, the fonts, and under the sanitizers the
# instrumented libraries) costs more than most cases. The test main resets
# every store and setting between cases, so they need no process of their own.
# CANYON_TEST_EACH_CASE=ON registers every case on its own again (ctest -R CASE).
option(CANYON_TEST_EACH_CASE "Register every test case with ctest on its own" OFF)

# canyon_add_test_shards(TARGET SHARDS ENVIRONMENT)
# Registers TARGET as SHARDS ctest tests, "TARGET/1of3" ..., each running its
# share of the cases (Google Test's own sharding). Longer programs get more
# shards, so the work spreads over the cores either way.
function(canyon_add_test_shards target shards environment)
  if(CANYON_TEST_EACH_CASE)
    gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 300)
    return()
  endif()
  # Instrumented builds run several times slower (CANYON_TEST_TIME_SCALE).
  set(timeout 600)
  if(CANYON_SANITIZE)
    set(timeout 1800)
  endif()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(name ${target}/${number}of${shards})
    add_test(NAME ${name} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}"
      TIMEOUT ${timeout}
      # The longest programs first, so the last shards to finish are short ones.
      COST ${shards})
  endforeach()
endfunction()
