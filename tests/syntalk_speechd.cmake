# The run with a real speech server starts one; keep it bounded.
if(TEST syntalk_speechd_test)
  set_tests_properties(syntalk_speechd_test PROPERTIES TIMEOUT 30)
endif()
