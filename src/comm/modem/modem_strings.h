#pragma once

#include <span>

#include "utility/string_tables.h"

namespace keswin::modem {

inline constexpr const char* kModemResourceKey = "CommMethod\\Modem";

/// The numbers of the modem method's texts under its resource key.
namespace strings {
inline constexpr unsigned kSheetCaption = 511;
inline constexpr unsigned kPhonePage = 512;
inline constexpr unsigned kOptionsPage = 513;
inline constexpr unsigned kModemPage = 514;
inline constexpr unsigned kTitle = 515;
inline constexpr unsigned kDial = 516;
inline constexpr unsigned kPropertiesMenu = 555;
inline constexpr unsigned kNoDevices = 556;
inline constexpr unsigned kLineUnavailable = 557;
inline constexpr unsigned kLineUnnamed = 558;
inline constexpr unsigned kLineNameEmpty = 559;
inline constexpr unsigned kAttempt = 560;
inline constexpr unsigned kPromptBilling = 561;
inline constexpr unsigned kPromptDialTone = 562;
inline constexpr unsigned kPromptQuiet = 563;
inline constexpr unsigned kPromptContinue = 564;
inline constexpr unsigned kReinitPending = 565;
inline constexpr unsigned kNoPartialDial = 566;
inline constexpr unsigned kCallShutDown = 567;
inline constexpr unsigned kLineRinging = 568;
inline constexpr unsigned kConfigChanged = 569;
inline constexpr unsigned kOutOfService = 570;
inline constexpr unsigned kLineDisconnected = 571;
inline constexpr unsigned kMaintenance = 572;
inline constexpr unsigned kDialTone = 573;
inline constexpr unsigned kDialing = 574;
inline constexpr unsigned kProceeding = 575;
inline constexpr unsigned kRingBack = 576;
inline constexpr unsigned kBusy = 577;
inline constexpr unsigned kIdle = 578;
inline constexpr unsigned kSpecialInfo = 579;
inline constexpr unsigned kDisconnectedFirst = 580;  // 580 to 593: by disconnect mode
inline constexpr unsigned kDisconnectedInvalid = 593;
inline constexpr unsigned kConnectedTo = 594;
inline constexpr unsigned kFailedToConnect = 595;
inline constexpr unsigned kCannotTranslate = 596;
inline constexpr unsigned kConfigCorrupt = 597;
inline constexpr unsigned kNoDriver = 598;
inline constexpr unsigned kTwoDrivers = 599;
inline constexpr unsigned kOutOfMemory = 600;
inline constexpr unsigned kOperationFailed = 601;
inline constexpr unsigned kResourceUnavailable = 602;
inline constexpr unsigned kCannotLaunchControlPanel = 603;
inline constexpr unsigned kCannotSetConfig = 604;
inline constexpr unsigned kVersionUnsupported = 605;
inline constexpr unsigned kLineError = 606;
inline constexpr unsigned kNoVoice = 607;
inline constexpr unsigned kNoDataModem = 608;
inline constexpr unsigned kNoMakeCall = 609;
inline constexpr unsigned kLineInUse = 610;
inline constexpr unsigned kIncompatibleLine = 611;
inline constexpr unsigned kNoDataModemClass = 612;
inline constexpr unsigned kClose = 613;
inline constexpr unsigned kRemoveEntry = 614;
inline constexpr unsigned kSaveChanges = 615;
inline constexpr unsigned kAccessDenied = 616;
inline constexpr unsigned kNameBlank = 617;
inline constexpr unsigned kReady = 618;
inline constexpr unsigned kBookDamaged = 619;
inline constexpr unsigned kHelpFile = 5119;
// Texts of the pages and dialogs.
inline constexpr unsigned kUseCodesAndProperties = 14000;
inline constexpr unsigned kCountryLabel = 14001;
inline constexpr unsigned kAreaCodeLabel = 14002;
inline constexpr unsigned kPhoneNumberLabel = 14003;
inline constexpr unsigned kAlternate1Label = 14004;
inline constexpr unsigned kAlternate2Label = 14005;
inline constexpr unsigned kAlternate3Label = 14006;
inline constexpr unsigned kSelectFromBook = 14007;
inline constexpr unsigned kLocationLabel = 14008;
inline constexpr unsigned kCallingCardLabel = 14009;
inline constexpr unsigned kDialingProperties = 14010;
inline constexpr unsigned kRedial = 14011;
inline constexpr unsigned kRedialCountLabel = 14012;
inline constexpr unsigned kRedialTimesLabel = 14013;
inline constexpr unsigned kAutoConnect = 14014;
inline constexpr unsigned kBeep = 14015;
inline constexpr unsigned kConnectUsing = 14016;
inline constexpr unsigned kConfigureModem = 14017;
inline constexpr unsigned kOk = 14018;
inline constexpr unsigned kCancel = 14019;
inline constexpr unsigned kDialingCaption = 14020;
inline constexpr unsigned kHangUp = 14021;
inline constexpr unsigned kPhoneBookCaption = 14022;
inline constexpr unsigned kShow = 14023;
inline constexpr unsigned kUserBook = 14024;
inline constexpr unsigned kWorkgroupBook = 14025;
inline constexpr unsigned kAddEntry = 14026;
inline constexpr unsigned kRemoveEntryButton = 14027;
inline constexpr unsigned kEditEntry = 14028;
inline constexpr unsigned kUseCodes = 14029;
inline constexpr unsigned kEntryNameLabel = 14030;
inline constexpr unsigned kDialingPropertiesCaption = 14031;
inline constexpr unsigned kLocationNameLabel = 14032;
inline constexpr unsigned kOutsideLineLabel = 14033;
inline constexpr unsigned kLongDistanceLabel = 14034;
inline constexpr unsigned kInternationalLabel = 14035;
inline constexpr unsigned kToneDialing = 14036;
inline constexpr unsigned kConfigureCaption = 14037;
inline constexpr unsigned kDeviceLabel = 14038;
inline constexpr unsigned kSpeedLabel = 14039;
inline constexpr unsigned kInitLabel = 14040;
inline constexpr unsigned kModemNameLabel = 14041;
inline constexpr unsigned kNumberLabel = 14042;
inline constexpr unsigned kStatusLabel = 14043;
inline constexpr unsigned kAttemptLabel = 14044;
inline constexpr unsigned kDisableCallWaitingLabel = 14045;
inline constexpr unsigned kModifiersLabel = 14046;
}  // namespace strings

/// The English texts of the modem method.
std::span<const StringEntry> ModemStringTable();

}  // namespace keswin::modem
