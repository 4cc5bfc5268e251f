#pragma once

#include <cstdint>
#include <string>

namespace game {

// The shared table of message keys the screens name their fixed texts by: 630 keys in one fixed declaration
// order, a screen naming a text by its position and looking the text up in the message tables. The places the
// screens built so far read have names here (their numbers are the positions); every position has its key,
// set once on the first use of the table and never changed. Keys follow the pattern area.screen.text; a
// position no built screen reads yet has its block's key followed by its number (see the folder's README).
class MessageKeys {
public:
    MessageKeys() = delete;

    // The item screen's command list: its three commands and the sort options with their notes.
    static constexpr std::int32_t SortByName = 0;
    static constexpr std::int32_t ItemCommandUse = 23;
    static constexpr std::int32_t ItemCommandKeyItems = 24;
    static constexpr std::int32_t ItemCommandArrange = 26;
    static constexpr std::int32_t SortByHand = 28;
    static constexpr std::int32_t SortByNewest = 29;
    static constexpr std::int32_t SortByKind = 30;
    static constexpr std::int32_t SortByCount = 31;
    static constexpr std::int32_t SortByReading = 32;
    static constexpr std::int32_t SortByHandNote = 33;
    static constexpr std::int32_t SortByNameNote = 34;
    static constexpr std::int32_t SortByKindNote = 36;
    static constexpr std::int32_t SortByCountNote = 37;
    static constexpr std::int32_t SortByReadingNote = 38;
    static constexpr std::int32_t TitleSettings = 6;
    static constexpr std::int32_t Back = 9;
    static constexpr std::int32_t TitleLanguage = 69;
    static constexpr std::int32_t TitleDisplay = 70;
    static constexpr std::int32_t TitlePadKeys = 82;
    static constexpr std::int32_t TitleKeyboardKeys = 83;
    static constexpr std::int32_t EntryListEmpty = 41;
    static constexpr std::int32_t OverwriteQuestion = 149;
    static constexpr std::int32_t SaveDone = 150;
    static constexpr std::int32_t TitleLabelFirst = 151;
    static constexpr std::int32_t TitleLabelSecond = 152;
    static constexpr std::int32_t LoadTitle = 153;
    static constexpr std::int32_t TitleNewGame = 154;
    static constexpr std::int32_t TitleScenes = 155;
    static constexpr std::int32_t TitleOther = 156;
    static constexpr std::int32_t TitleSceneA = 157;
    static constexpr std::int32_t TitleSceneB = 158;
    static constexpr std::int32_t TitleSceneC = 159;
    static constexpr std::int32_t TitleWebLink = 164;
    static constexpr std::int32_t OverwriteYes = 177;
    static constexpr std::int32_t OverwriteNo = 178;
    static constexpr std::int32_t LoadQuestion = 182;
    // The apply row's label and the title settings' apply guide.
    static constexpr std::int32_t OptionApply = 208;
    static constexpr std::int32_t GuideSwitchPage = 211;
    static constexpr std::int32_t GuideClose = 214;
    static constexpr std::int32_t GuideDecide = 215;
    static constexpr std::int32_t GuideSelect = 225;
    static constexpr std::int32_t ResultOk = 226;
    // The party member panel's guides: the member's status (Right) and the battle row change (Left, Right).
    static constexpr std::int32_t GuideMemberStatus = 227;
    static constexpr std::int32_t GuideChangeRow = 436;
    static constexpr std::int32_t TitleQuit = 250;
    static constexpr std::int32_t TitleTextViewer = 375;
    static constexpr std::int32_t GuideScroll = 482;
    // The catalogue's thumbnail list header and its guide's page, third-action and decide texts.
    static constexpr std::int32_t CatalogueGuidePage = 479;
    static constexpr std::int32_t ThumbnailListHeader = 481;
    static constexpr std::int32_t CatalogueGuideAction = 483;
    static constexpr std::int32_t CatalogueGuideDecide = 484;
    // The keyboard popup's caption (two parts) and its title.
    static constexpr std::int32_t TextEntryCaptionFirst = 171;
    static constexpr std::int32_t TextEntryCaptionSecond = 172;
    static constexpr std::int32_t TextEntryTitle = 549;
    static constexpr std::int32_t Yes = 390;
    static constexpr std::int32_t No = 391;
    static constexpr std::int32_t SaveTitle = 410;
    static constexpr std::int32_t AskSaveFirst = 411;
    static constexpr std::int32_t AskSaveSecond = 412;
    static constexpr std::int32_t ConfirmLeave = 413;
    static constexpr std::int32_t ConfirmQuit = 414;
    static constexpr std::int32_t SaveFailed = 576;
    static constexpr std::int32_t DiskFull = 583;
    static constexpr std::int32_t EntryListValue = 455;
    // The field notice's three forms: both names, the second name only, the first name only.
    static constexpr std::int32_t FieldNoticeBoth = 600;
    static constexpr std::int32_t FieldNoticeSecondOnly = 601;
    static constexpr std::int32_t FieldNoticeFirstOnly = 602;
    // The three lines of the field's quit question.
    static constexpr std::int32_t FieldQuitTitle = 603;
    static constexpr std::int32_t FieldQuitQuestion = 604;
    static constexpr std::int32_t FieldQuitNote = 605;
    // The party split screen: its title, the caption for one, two and three parties, and its confirmation.
    static constexpr std::int32_t PartySplitTitle = 579;
    static constexpr std::int32_t PartySplitOneParty = 580;
    static constexpr std::int32_t PartySplitTwoParties = 581;
    static constexpr std::int32_t PartySplitThreeParties = 582;
    static constexpr std::int32_t PartySplitConfirm = 606;
    static constexpr std::int32_t HideInterface = 502;
    // The formation preview's buttons, its camera switch and its notice popup with two options.
    static constexpr std::int32_t PreviewNext = 500;
    static constexpr std::int32_t PreviewBattle = 501;
    static constexpr std::int32_t PreviewCameraSwitch = 503;
    static constexpr std::int32_t PreviewNotice = 504;
    static constexpr std::int32_t PreviewNoticeFirst = 505;
    static constexpr std::int32_t PreviewNoticeSecond = 506;
    // The battle's lines in the battle menu's message line: the defeat, the escape, and the encounter message
    // of each opening kind 1 to 5 (their places are not in kind order).
    static constexpr std::int32_t BattleDefeat = 274;
    static constexpr std::int32_t BattleEscape = 275;
    static constexpr std::int32_t EncounterKind1 = 278;
    static constexpr std::int32_t EncounterKind3 = 279;
    static constexpr std::int32_t EncounterKind2 = 280;
    static constexpr std::int32_t EncounterKind5 = 281;
    static constexpr std::int32_t EncounterKind4 = 282;
    // The key-driven battle menu: the target selector's four guides, the command window's page guide and the
    // fixed name of a target group (the status rows' HP separator is ValueSeparator, the ability list's empty
    // extra row EmptyEntryName).
    static constexpr std::int32_t TargetAllAllies = 233;
    static constexpr std::int32_t TargetOneAlly = 234;
    static constexpr std::int32_t TargetAllEnemies = 235;
    static constexpr std::int32_t TargetOneEnemy = 236;
    static constexpr std::int32_t CommandPageGuide = 239;
    static constexpr std::int32_t TargetGroupFixedName = 258;
    // The battle windows: the caption of an item row, the separator between
    // current and maximum values, the cost caption, the list window's caption, an empty entry's name and
    // the count caption of a cost entry row.
    static constexpr std::int32_t ValueSeparator = 14;
    static constexpr std::int32_t HpCaption = 20;
    static constexpr std::int32_t CostCaption = 21;
    static constexpr std::int32_t ItemRowCaption = 46;
    // The captions of the equipment slot kinds 1 to 6 (the body's place comes after the cloak's).
    static constexpr std::int32_t SlotCaptionRightHand = 47;
    static constexpr std::int32_t SlotCaptionLeftHand = 48;
    static constexpr std::int32_t SlotCaptionCloak = 49;
    static constexpr std::int32_t SlotCaptionBody = 50;
    static constexpr std::int32_t SlotCaptionFirstAccessory = 51;
    static constexpr std::int32_t SlotCaptionSecondAccessory = 52;
    // The equipment detail's empty card page and the item use panel's caption (the header of an item page
    // row is the money caption, 11).
    static constexpr std::int32_t ItemDetailEmptyPage = 25;
    static constexpr std::int32_t ItemUseCaption = 27;
    // The equipment parameter pane: the linked record's unit, the three property names and their mark, the
    // icon rows' captions (fire, ice, thunder, earth kinds), the parameter unit and the value signs.
    static constexpr std::int32_t EquipLinkedUnit = 195;
    static constexpr std::int32_t EquipFlagNameA = 445;
    static constexpr std::int32_t EquipFlagNameB = 446;
    static constexpr std::int32_t EquipFlagNameC = 447;
    static constexpr std::int32_t EquipFlagMark = 448;
    static constexpr std::int32_t EquipIconRow1 = 449;
    static constexpr std::int32_t EquipIconRow2 = 451;
    static constexpr std::int32_t EquipIconRow4 = 452;
    static constexpr std::int32_t EquipIconRow3 = 453;
    static constexpr std::int32_t EquipParameterUnit = 454;
    static constexpr std::int32_t EquipValuePlus = 589;
    static constexpr std::int32_t EquipValueMinus = 591;
    // An equipment entry's job line: the job's name and the entry's slot value.
    static constexpr std::int32_t EquipEntryJobLine = 466;
    static constexpr std::int32_t BattleListCaption = 321;
    // A command cell's status line (an entry the member carries, any other) and its list frame's caption.
    static constexpr std::int32_t CommandCellCarried = 465;
    static constexpr std::int32_t CommandCellPlain = 2;
    static constexpr std::int32_t CommandFrameCaption = 68;
    static constexpr std::int32_t EmptyEntryName = 473;
    static constexpr std::int32_t CountCaption = 590;
    // The save slot rows: the play-time caption and the leader's value caption,
    // the captions of the two special slots and of a numbered one, the empty and the two damaged texts, the
    // character the date and time are split at, the date pattern, and the three location templates (both
    // keys, the first only, none).
    static constexpr std::int32_t SlotPlayTimeCaption = 10;
    static constexpr std::int32_t SlotValueCaption = 15;
    static constexpr std::int32_t SlotSpecialA = 145;
    static constexpr std::int32_t SlotSpecialB = 146;
    static constexpr std::int32_t SlotCaption = 147;
    static constexpr std::int32_t SlotEmpty = 148;
    static constexpr std::int32_t SlotDateSplitter = 305;
    static constexpr std::int32_t SlotLocationBoth = 392;
    static constexpr std::int32_t SlotLocationArea = 393;
    static constexpr std::int32_t SlotLocationNone = 394;
    static constexpr std::int32_t SlotDatePattern = 497;
    static constexpr std::int32_t SlotDamagedSpecial = 573;
    static constexpr std::int32_t SlotDamaged = 575;
    // The item list's text while it holds nothing.
    static constexpr std::int32_t ItemListEmpty = 320;
    // The key-item list's text while it holds nothing, and the item list's after a sort left nothing listed.
    static constexpr std::int32_t KeyItemListEmpty = 322;
    static constexpr std::int32_t SortedListEmpty = 39;
    // The text between the failure and the full-disk lines of a save result: a text of the save screens' own,
    // kept past the numbered places (522 is the download word of the cloud-save screens).
    static constexpr std::int32_t SaveResultSeparator = 629;
    // The save list screen's result view captions, and its notice when there is no cloud data to apply (a
    // title line and a body line).
    static constexpr std::int32_t SaveResultCaptionA = 519;
    static constexpr std::int32_t SaveResultCaptionB = 521;
    static constexpr std::int32_t CloudNoticeTitle = 537;
    static constexpr std::int32_t CloudNoticeBody = 534;
    // The cloud-save screens: the top screen's titles, the upload and download words with their notes, the
    // panels' titles and detail button, the transfer questions and results, the busy and failure captions,
    // the retry button and the return button of the popups.
    static constexpr std::int32_t CloudSyncSubtitle = 517;
    static constexpr std::int32_t CloudSyncTitle = 518;
    static constexpr std::int32_t CloudUpload = 519;
    static constexpr std::int32_t CloudUploadNote = 520;
    static constexpr std::int32_t CloudUploadCompareNote = 521;
    static constexpr std::int32_t CloudDownload = 522;
    static constexpr std::int32_t CloudDownloadNote = 523;
    static constexpr std::int32_t CloudDownloadCompareNote = 524;
    static constexpr std::int32_t CloudRemoteTitle = 525;
    static constexpr std::int32_t CloudLocalTitle = 526;
    static constexpr std::int32_t CloudSlotDetails = 527;
    static constexpr std::int32_t CloudUploadQuestion = 528;
    static constexpr std::int32_t CloudUploadDone = 529;
    static constexpr std::int32_t CloudUploadFailed = 530;
    static constexpr std::int32_t CloudDownloadQuestion = 531;
    static constexpr std::int32_t CloudDownloadDone = 532;
    static constexpr std::int32_t CloudDownloadFailed = 533;
    static constexpr std::int32_t CloudBusy = 535;
    static constexpr std::int32_t CloudFetchFailed = 536;
    static constexpr std::int32_t CloudRetry = 538;
    static constexpr std::int32_t ReturnLabel = 209;
    // The mark between an item's name and its count, and between the hours and minutes of a play time.
    static constexpr std::int32_t ColonMark = 13;
    // The key-driven battle menu's guides: the hide key beside the command menu, the item window's extra
    // action, the equipment slot window's switch and the help strip's hint; the equipment row's note.
    static constexpr std::int32_t CommandMenuGuide = 238;
    static constexpr std::int32_t ItemWindowGuide = 242;
    static constexpr std::int32_t SlotWindowGuide = 243;
    static constexpr std::int32_t HelpHintGuide = 592;
    static constexpr std::int32_t SlotRowNote = 407;

    // The field menu: the money caption (the status summary's, also the header of an item page row), the
    // frame's header, the quick save's question and results, the options rows that leave the game with their
    // notes, and the lines of the leave questions.
    static constexpr std::int32_t MoneyCaption = 11;
    static constexpr std::int32_t MenuHeader = 12;
    static constexpr std::int32_t QuickSaveQuestion = 143;
    static constexpr std::int32_t QuickSaveDone = 144;
    static constexpr std::int32_t QuickSaveFailed = 574;
    // A save point's caption button, which asks whether to save.
    static constexpr std::int32_t SavePointCaption = 7;
    static constexpr std::int32_t OptionReturnToTitle = 84;
    static constexpr std::int32_t OptionQuitGame = 85;
    static constexpr std::int32_t OptionReturnToTitleNote = 134;
    static constexpr std::int32_t OptionQuitGameNote = 135;
    // The title settings' questions before a language or display change is applied, and their note.
    static constexpr std::int32_t LanguageChangeQuestion = 116;
    static constexpr std::int32_t DisplayChangeQuestion = 117;
    static constexpr std::int32_t ChangeNote = 118;
    static constexpr std::int32_t ReturnToTitleQuestion = 119;
    static constexpr std::int32_t LeaveNoteFirst = 120;
    static constexpr std::int32_t QuitGameQuestion = 121;
    static constexpr std::int32_t LeaveNoteSecond = 122;

    // The options screen's choice and slider rows: labels, descriptions and value labels.
    static constexpr std::int32_t OptionCursorMemory = 73;
    static constexpr std::int32_t OptionFlagB = 74;
    static constexpr std::int32_t OptionMessageSpeed = 75;
    static constexpr std::int32_t OptionFixedChoice7 = 76;
    static constexpr std::int32_t OptionGlobalSpeed = 77;
    static constexpr std::int32_t OptionVolumeGroup0 = 78;
    static constexpr std::int32_t OptionVolumeGroup1 = 79;
    static constexpr std::int32_t OptionEffectVolume = 80;
    static constexpr std::int32_t OptionFixedChoice12 = 81;
    static constexpr std::int32_t OptionCursorMemoryNote = 123;
    static constexpr std::int32_t OptionFlagBNote = 124;
    static constexpr std::int32_t OptionMessageSpeedNote = 125;
    static constexpr std::int32_t OptionFixedChoice7Note = 126;
    static constexpr std::int32_t OptionGlobalSpeedNote = 127;
    static constexpr std::int32_t OptionVolumeGroup0Note = 128;
    static constexpr std::int32_t OptionVolumeGroup1Note = 129;
    static constexpr std::int32_t OptionEffectVolumeNote = 130;
    static constexpr std::int32_t OptionFixedChoice12Note = 131;
    // The battle rows of the extended options page: the battle mode's title, its two buttons and notes, the
    // battle speed's and the effect speed's titles and notes.
    static constexpr std::int32_t OptionBattleMode = 437;
    static constexpr std::int32_t BattleModeFirst = 441;
    static constexpr std::int32_t BattleModeSecond = 440;
    static constexpr std::int32_t OptionBattleModeNote = 138;
    static constexpr std::int32_t BattleModeFirstNote = 140;
    static constexpr std::int32_t BattleModeSecondNote = 139;
    static constexpr std::int32_t OptionBattleSpeed = 438;
    static constexpr std::int32_t OptionBattleSpeedNote = 141;
    static constexpr std::int32_t OptionEffectSpeed = 439;
    static constexpr std::int32_t OptionEffectSpeedNote = 142;
    static constexpr std::int32_t ChoiceOn = 103;
    static constexpr std::int32_t ChoiceOff = 104;
    // The music player: its mode and play labels of the key guide, its panel caption and the scene's mode
    // caption.
    static constexpr std::int32_t MusicPlayAll = 492;
    static constexpr std::int32_t MusicCaption = 493;
    static constexpr std::int32_t MusicPlay = 494;
    static constexpr std::int32_t MusicRepeatOne = 495;
    static constexpr std::int32_t MusicStop = 496;
    static constexpr std::int32_t MusicModeCaption = 568;
    static constexpr std::int32_t SpeedFastest = 105;
    static constexpr std::int32_t SpeedFast = 106;
    static constexpr std::int32_t SpeedNormal = 107;
    static constexpr std::int32_t SpeedSlow = 108;
    static constexpr std::int32_t SpeedSlowest = 109;
    static constexpr std::int32_t Choice7First = 110;
    static constexpr std::int32_t Choice7Second = 111;
    static constexpr std::int32_t Choice7Third = 112;
    static constexpr std::int32_t Choice7Fourth = 113;
    static constexpr std::int32_t Choice12Second = 114;
    static constexpr std::int32_t Choice12First = 115;
    static constexpr std::int32_t ValueCSecond = 44;
    static constexpr std::int32_t ValueCFirst = 45;
    static constexpr std::int32_t OptionValueC = 512;
    static constexpr std::int32_t ValueCFirstNote = 513;
    static constexpr std::int32_t ValueCSecondNote = 514;
    static constexpr std::int32_t ValueCNoteHead = 542;
    static constexpr std::int32_t OptionGlobalFlag = 565;
    static constexpr std::int32_t GlobalFlagOff = 571;
    static constexpr std::int32_t GlobalFlagOn = 572;
    static constexpr std::int32_t OptionGlobalFlagNote = 584;
    static constexpr std::int32_t OptionDisplayMode = 71;
    static constexpr std::int32_t OptionResolution = 72;
    static constexpr std::int32_t OptionLanguage = 86;
    static constexpr std::int32_t DisplayWindowed = 100;
    static constexpr std::int32_t DisplayFullScreen = 101;
    static constexpr std::int32_t DisplayFullScreenWindow = 102;
    // The language list's names, in the order of the language ids 1 to 12.
    static constexpr std::int32_t LanguageJapanese = 89;
    static constexpr std::int32_t LanguageEnglish = 94;
    static constexpr std::int32_t LanguageFrench = 96;
    static constexpr std::int32_t LanguageItalian = 97;
    static constexpr std::int32_t LanguageGerman = 93;
    static constexpr std::int32_t LanguageSpanish = 95;
    static constexpr std::int32_t LanguageKorean = 99;
    static constexpr std::int32_t LanguageChineseTraditional = 98;
    static constexpr std::int32_t LanguageChineseSimplified = 91;
    static constexpr std::int32_t LanguageRussian = 90;
    static constexpr std::int32_t LanguageThai = 88;
    static constexpr std::int32_t LanguagePortuguese = 87;

    // The member command screen: the option row (its empty command list shows the field notice, 601), its
    // guides (the whole-party and single-member switches of its target picker), and the sort popup's caption,
    // kinds and notes.
    static constexpr std::int32_t GuideConfirm = 3;
    static constexpr std::int32_t MemberOptionRow = 546;
    // The option page's question when another member holds the option.
    static constexpr std::int32_t MemberOptionTakeQuestion = 547;
    static constexpr std::int32_t GuideWholeParty = 224;
    static constexpr std::int32_t GuideOneMember = 216;
    static constexpr std::int32_t SortPopupCaption = 325;
    static constexpr std::int32_t SortKindFirst = 609;
    static constexpr std::int32_t SortKindFirstNote = 610;
    static constexpr std::int32_t SortKindThird = 326;
    static constexpr std::int32_t SortKindFourth = 327;
    static constexpr std::int32_t SortKindFifth = 328;
    static constexpr std::int32_t SortKindSecondNote = 329;
    static constexpr std::int32_t SortKindThirdNote = 330;
    static constexpr std::int32_t SortKindFourthNote = 331;
    static constexpr std::int32_t SortKindFifthNote = 332;
    static constexpr std::int32_t SortKindSixthNote = 333;

    // The equipment screen: the caption toggle's guide and the two notices of a paired-slot change (by
    // option 26).
    static constexpr std::int32_t GuideCaptionToggle = 306;
    static constexpr std::int32_t EquipNoticeSecond = 607;
    static constexpr std::int32_t EquipNoticeFirst = 608;
    // The battle result window: the gain page's captions, its reached marker and three point captions, the
    // items page's caption, the Decide guides of a page another follows and of the final page (the final
    // page's is the title's quit text, one place), the detail page's caption, the list's scroll guide and
    // its row texts (an entry gained, a kind raised, the grade raised, the two row templates), the kind
    // names, the comparison rows' mark and extra text, and the remaining text of a member at the cap.
    static constexpr std::int32_t ResultGainCaptionA = 22;
    static constexpr std::int32_t ResultGainCaptionB = 63;
    static constexpr std::int32_t ResultPointsCaption1 = 244;
    static constexpr std::int32_t ResultPointsCaption2 = 245;
    static constexpr std::int32_t ResultPointsCaption3 = 246;
    static constexpr std::int32_t ResultItemsCaption = 247;
    static constexpr std::int32_t ResultReached = 248;
    static constexpr std::int32_t GuideNextPage = 249;
    static constexpr std::int32_t GuideLastPage = TitleQuit;
    static constexpr std::int32_t ResultDetailCaption = 588;
    static constexpr std::int32_t ResultScrollGuide = 230;
    static constexpr std::int32_t ResultEntryLine = 404;
    static constexpr std::int32_t ResultKindLine = 405;
    static constexpr std::int32_t ResultGradeLine = 594;
    static constexpr std::int32_t ResultRowTemplate = 434;
    static constexpr std::int32_t ResultSharedRowTemplate = 564;
    static constexpr std::int32_t KindNameOther = 457;
    static constexpr std::int32_t KindName1 = 458;
    static constexpr std::int32_t KindName0 = 459;
    static constexpr std::int32_t KindName4 = 460;
    static constexpr std::int32_t KindName3 = 461;
    static constexpr std::int32_t KindName2 = 462;
    static constexpr std::int32_t KindName5 = 463;
    static constexpr std::int32_t KindName6 = 464;
    static constexpr std::int32_t CompareMark = 570;
    static constexpr std::int32_t CompareExtra = 19;
    static constexpr std::int32_t ResultAtCap = 283;
    // The button-driven battle windows: the HUD's hold question, the reels' quit question, the target
    // window's group entries (the party, the foes, every unit, the roulette) and the equipment change's help
    // line.
    static constexpr std::int32_t BattleHoldQuestion = 507;
    static constexpr std::int32_t ReelQuitQuestion = 577;
    static constexpr std::int32_t TargetPartyGroup = 252;
    static constexpr std::int32_t TargetEnemyGroup = 253;
    static constexpr std::int32_t TargetAllUnits = 254;
    static constexpr std::int32_t TargetRoulette = 256;
    // The battle guide strip's own list: its first, fifth and last items (the others show the target
    // group names above).
    static constexpr std::int32_t StripGuideFirst = 251;
    static constexpr std::int32_t StripGuideFifth = 255;
    static constexpr std::int32_t StripGuideLast = 259;
    static constexpr std::int32_t EquipmentChangeHelp = 257;
    // The battle: the name a foe shows while its name is hidden.
    static constexpr std::int32_t HiddenEnemyName = 265;
    // The caption of a menu screen's help window.
    static constexpr std::int32_t MenuHelpCaption = 426;
    // The item target picker's popups: the confirmation, its second style, and the notice that nobody can
    // use the item.
    static constexpr std::int32_t ItemUseConfirm = 409;
    static constexpr std::int32_t ItemUseConfirmAlt = 425;
    static constexpr std::int32_t ItemUseNobody = 424;
    // The key configuration's row captions, by action: the two auxiliary actions, the four directions,
    // previous and next, page up and down, and the toggle.
    static constexpr std::int32_t KeyConfigAuxFirst = 342;
    static constexpr std::int32_t KeyConfigAuxSecond = 357;
    static constexpr std::int32_t KeyConfigUp = 346;
    static constexpr std::int32_t KeyConfigDown = 347;
    static constexpr std::int32_t KeyConfigRight = 348;
    static constexpr std::int32_t KeyConfigLeft = 349;
    static constexpr std::int32_t KeyConfigPrevious = 350;
    static constexpr std::int32_t KeyConfigNext = 351;
    static constexpr std::int32_t KeyConfigPageUp = 212;
    static constexpr std::int32_t KeyConfigPageDown = 213;
    static constexpr std::int32_t KeyConfigToggle = 358;
    // The key configuration: the reset questions, the special rows, the second texts of some actions, the
    // column headers and the view pages' texts.
    static constexpr std::int32_t KeyConfigPadResetQuestion = 136;
    static constexpr std::int32_t KeyConfigKeyResetQuestion = 137;
    static constexpr std::int32_t KeyConfigResetRow = 344;
    static constexpr std::int32_t KeyConfigPadViewRow = 345;
    static constexpr std::int32_t KeyConfigKeyViewRow = 352;
    static constexpr std::int32_t KeyConfigCancelNote = 353;
    static constexpr std::int32_t KeyConfigAuxSecondNote = 356;
    static constexpr std::int32_t KeyConfigToggleNote = 359;
    static constexpr std::int32_t KeyConfigSpecial = 360;
    static constexpr std::int32_t KeyConfigHeaderAction = 415;
    static constexpr std::int32_t KeyConfigHeaderBinding = 416;
    static constexpr std::int32_t KeyConfigViewCancel = 217;
    static constexpr std::int32_t KeyConfigViewMenu = 613;
    static constexpr std::int32_t KeyConfigViewBack = 614;
    static constexpr std::int32_t KeyConfigViewDown = 615;
    static constexpr std::int32_t KeyConfigViewUp = 616;
    static constexpr std::int32_t KeyConfigViewLeft = 617;
    static constexpr std::int32_t KeyConfigViewRight = 618;
    static constexpr std::int32_t KeyConfigViewPage = 619;
    static constexpr std::int32_t KeyConfigViewPrevious = 620;
    static constexpr std::int32_t KeyConfigViewNext = 621;
    static constexpr std::int32_t KeyConfigViewConfirm = 622;
    // The descriptions of the options rows that open the key configuration.
    static constexpr std::int32_t OptionPadKeysNote = 132;
    static constexpr std::int32_t OptionKeyboardKeysNote = 133;

    // The pick list's title over the provider's entries, and the result popup's four answers (kinds 0 to 3;
    // kind 2 shares the key-items command's text).
    static constexpr std::int32_t PickListProviderTitle = 267;
    // The two labels every area map point carries.
    static constexpr std::int32_t MapPointLabelA = 269;
    static constexpr std::int32_t MapPointLabelB = 270;
    // The titles of the play record's rows of types 1 to 7.
    static constexpr std::int32_t PlayRecordWins = 595;
    static constexpr std::int32_t PlayRecordBattles = 596;
    static constexpr std::int32_t PlayRecordSaves = 597;
    static constexpr std::int32_t PlayRecordStrength = 598;
    static constexpr std::int32_t PlayRecordProgress = 599;
    static constexpr std::int32_t PlayRecordAbilities = 16;
    static constexpr std::int32_t PlayRecordExtra = 17;
    static constexpr std::int32_t ResultAnswerFirst = 397;
    static constexpr std::int32_t ResultAnswerSecond = 398;
    static constexpr std::int32_t ResultAnswerFourth = 231;

    // The item list screens' three captions: the stored items, the carried ones and the amount.
    static constexpr std::int32_t ItemListCaptionA = 309;
    static constexpr std::int32_t ItemListCaptionB = 310;
    static constexpr std::int32_t ItemListCaptionC = 185;
    // The caption panel's captions 2 to 4 and 8 (1, 5 and 6 are the reading, value and cost captions).
    static constexpr std::int32_t CaptionPanelSecond = 189;
    static constexpr std::int32_t CaptionPanelThird = 190;
    static constexpr std::int32_t CaptionPanelFourth = 191;
    static constexpr std::int32_t CaptionPanelLast = 204;
    // The play-time panel's note in build variant 6.
    static constexpr std::int32_t PlayTimeNote = 585;
    // The entry selection screen's caption of an entry that shows the fixed one.
    static constexpr std::int32_t EntryFixedCaption = 485;
    // The item storage screen's title, prompts, empty note and the count popup's captions.
    static constexpr std::int32_t StorageTitle = 307;
    static constexpr std::int32_t StoragePrompt = 308;
    static constexpr std::int32_t StorageClosedPrompt = 311;
    static constexpr std::int32_t StorageDepositPrompt = 312;
    static constexpr std::int32_t StorageWithdrawPrompt = 313;
    static constexpr std::int32_t StorageEmpty = 314;
    static constexpr std::int32_t StorageDepositHeld = 315;
    static constexpr std::int32_t StorageWithdrawHeld = 316;
    static constexpr std::int32_t StorageDepositCount = 323;
    static constexpr std::int32_t StorageWithdrawCount = 324;
    // The item-use prompt's two list headers, its member row's title and its confirmation question.
    static constexpr std::int32_t EntrySelectHeaderA = 539;
    static constexpr std::int32_t EntrySelectHeaderB = 540;
    static constexpr std::int32_t EntrySelectMemberTitle = 541;
    static constexpr std::int32_t EntrySelectConfirm = 611;
    // The fixed caption of the small notice panels.
    static constexpr std::int32_t NoticeCaption = 382;

    // The gallery's subtitle and its viewer's guide texts (turning the page, showing the overlay).
    static constexpr std::int32_t GalleryPageGuide = 478;
    static constexpr std::int32_t GallerySubtitle = 486;
    static constexpr std::int32_t GalleryOverlayGuide = 487;

    static constexpr std::int32_t kCount = 630;

    // The key at the position, 0 to 629; ArgumentOutOfRangeException naming any other position.
    static const std::string& At(std::int32_t place);
};

}  // namespace game
