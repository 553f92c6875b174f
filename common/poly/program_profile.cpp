#include "common/poly/program_profile.h"

namespace {

ToolboxProfile installedProfile;
bool stallsGiveUpNow = false;

}  // namespace

void installToolboxProfile(const ToolboxProfile& profile) { installedProfile = profile; }

const ToolboxProfile& toolboxProfile() { return installedProfile; }

StallsGiveUp::StallsGiveUp() : previous_(stallsGiveUpNow) { stallsGiveUpNow = true; }

StallsGiveUp::~StallsGiveUp() { stallsGiveUpNow = previous_; }

bool stallsGiveUp() { return stallsGiveUpNow; }
