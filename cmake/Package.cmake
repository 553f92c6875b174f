# The Debian package, built by CPack from the release build:
#   cd build/release && cpack -G DEB     -> filter-suite_<version>_<arch>.deb
# It holds what `cmake --install` installs under /usr: the four programs, their
# manual pages and the examples. Its runtime dependencies are the C++ runtime's,
# found by dpkg-shlibdeps from the programs, and the picture libraries, which
# the programs open when they first draw (so dpkg-shlibdeps cannot see them):
# named here, at the sonames common/graphics/picture_libraries.cpp opens.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${FILTER_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design of analog filters: normalized lowpass tables and rational approximations")
# The long description, one paragraph (CPack indents its lines as Debian wants).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
Four console programs for the design of analog electrical filters, in
Portuguese. tabelor generates tables of normalized lowpass filters, from
Butterworth to Cauer, and realizes them as doubly terminated LC ladders and
LC lattices. sym-approx, asym-approx and multiband-approx compute symmetric,
asymmetric and multiband rational approximations of the characteristic
function.]=])
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# A package needs a maintainer; this one names the project, at a reserved domain.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "filter-suite maintainers <maintainers@filter-suite.invalid>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libchafa0 (>= 1.12), libglib2.0-0, libpng16-16 (>= 1.6)")
# The release build carries debug information; the package does not.
set(CPACK_STRIP_FILES ON)
include(CPack)

# The package's contents and dependencies, checked in CI. Only the release
# build makes the package: the sanitizers' programs are not for installing.
if(FILTER_TESTS AND NOT FILTER_SANITIZE)
  add_test(NAME debian_package COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/check_package.sh ${PROJECT_BINARY_DIR})
  set_tests_properties(debian_package PROPERTIES TIMEOUT 300)
endif()
