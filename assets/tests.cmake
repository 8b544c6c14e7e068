# The picture test; included from the UI tests' CMakeLists.
qt_add_executable(assets_test ${PROJECT_SOURCE_DIR}/tests/ui/assets_test.cpp)
target_link_libraries(assets_test PRIVATE boltlen_assets Qt6::Svg Qt6::Gui Qt6::Test)
add_test(NAME assets_test COMMAND assets_test)
set_tests_properties(assets_test PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
