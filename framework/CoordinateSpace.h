#pragma once

// The two spaces geometry lives in. Card space counts hundredths of an inch with the card's corner
// at CardOrigin; device space counts pixels of the card view's client area (or of a bitmap the card
// is drawn on). Only the view's conversions cross from one to the other.
struct CardSpace
{};
struct DeviceSpace
{};
