/*
 * Keeps one global profile, replaced whole and read by reference.
 */
#include "common/poly/program_profile.h"

namespace {

ToolboxProfile installedProfile;

}  // namespace

// Copies only the text pointers, so the texts must outlive their use.
void installToolboxProfile(const ToolboxProfile& profile) { installedProfile = profile; }

const ToolboxProfile& toolboxProfile() { return installedProfile; }
