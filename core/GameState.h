#pragma once
#include <QString>
#include <cstdint>

#include "core/Arrays.h"
#include "core/Value.h"
#include "platform/Forms.h"

using int16 = std::int16_t;

// The dart being thrown. Cleared to 0 before every wait; the key code arrives in
// KeyCode and the decoder fills the rest.
struct DartRecord {
    int KeyCode = 0;  // 0 none yet, 1000 the game is abandoned, 2000 a simulated off-board miss
    int Points = 0;
    int Multiplier = 0;  // 0 miss, 1 single, 2 double, 3 treble
    int Number = 0;      // 1..20, 25 for either bull, 0 for a miss
    QString SegmentCode; // "S01".."T20", "S25", "D25", "M00", or a command; "" when cleared

    void clear() { *this = DartRecord{}; }
};

constexpr int kKeyNone = 0;
constexpr int kKeyAbort = 1000;
constexpr int kKeyOffBoard = 2000;

// Everything the forms and the game modules share. The caller sets the inputs of an
// operation, calls or loads the other side, then reads the outputs; any of it may change
// during a wait, since the event handlers that set it run inside the wait.
struct GameState {
    // -- screen layout (twips) --------------------------------------------------------------
    float GameAreaLeft = 0, GameAreaTop = 0;
    float SetupFormLeft = 0, SetupFormTop = 0;
    float GameCountLeft = 0, GameCountTop = 0;
    float GameOverLeft = 0, GameOverTop = 0;
    float StatsBoxLeft = 0, StatsBoxTop = 0;
    float PromptLeft = 0, PromptTop = 0;
    float PromptWidth = 0, PromptHeight = 0;
    float ScreenWidthTwips = 0, ScreenHeightTwips = 0;

    // -- the running game and its forms -----------------------------------------------------
    QString GameId;
    int16 GameIndex = 0;
    QString GameVariant;
    kit::FormType DisplayForm;
    kit::FormType SetupForm;
    bool GameOverShowing = false;
    bool RestoreLastPlayers = false;
    QString HelpTopic;
    bool HelpFromSetup = false;
    bool MenuFromStart = false;
    int16 HelpPage = 0, HelpPageCount = 0;

    // -- players and the turn ---------------------------------------------------------------
    int16 NumPlayers = 0;
    Arr<QString, 8> PlayerName;
    int16 CurrentPlayer = 0;
    int16 RoundNumber = 0;
    int16 DartNumber = 0;
    Arr<float, 8> PlayerScore;
    int16 TurnTotal = 0;
    int16 BullsThisTurn = 0;
    int16 DoubleBullsThisTurn = 0;
    Arr<QString, 8> RankedNames;
    Arr<QString, 8> NextGameOrder;
    bool TeamPlay = false;
    Arr<int16, 8> TeamOf;
    Arr<int16, 8> PartnerOf;
    Arr<int16, 4> TeamScore;
    Arr<QString, 8> TeamRankedNames;
    Arr<QString, 8> TeamNextGameOrder;

    // -- dart input and board models --------------------------------------------------------
    DartRecord DartInput;
    bool UnknownKeyFlag = false;
    bool DecodeOnly = false;
    Arr<int16, 100> CurrentKeyMap;
    Arr<int16, 100> KeyMapQMX4702;
    Arr<int16, 100> KeyMapRZT6C194;
    Arr<int16, 100> KeyMapQMX4702A;
    Arr<int16, 100> KeyMapQMX4702B;
    QString BoardModel;
    Arr2<QString, 100, 1> PlayerRemote;
    bool ModelDialogDone = false;

    // -- roster and dialogs -----------------------------------------------------------------
    Arr<QString, 100> PlayerList;
    QString EnteredName;
    QString ConfirmQuestion, ConfirmDetail;
    bool DialogResult = false;
    bool DialogClosed = false;
    int16 RosterCount = 0;

    // -- settings ---------------------------------------------------------------------------
    bool DoubleBull = false;
    int16 RemoveDartsDelay = 0;
    Arr<int16, 20> SoundEnabled;
    bool DebugMode = false;
    Arr<Value, 10> GameDefaults;
    Arr<Value, 9> StatSettings;
    QString StatsSeason;
    Arr<int16, 9> CompHitArea;
    int16 CompShotDelay = 0;
    bool CompShowHitMap = false;
    bool CompDynamicArea = false;
    int16 CompDynamicRange = 0;
    bool CompLogBull = false;
    Arr<Value, 20> ComputerSettingsRecord;

    // -- computer tables --------------------------------------------------------------------
    Arr<QString, 60> AimTable;
    Arr<QString, 60> AimTableDoubleOut;
    Arr2<QString, 320, 320> DartboardMap;

    // -- statistics -------------------------------------------------------------------------
    Arr3<double, 8, 10, 20> GameStats;
    Arr2<double, 9, 15> GameOverStats;

    // -- tick flags (a timer's handler sets its flag; a waiting routine clears and waits) ----
    bool FlashTick = false;
    bool Flash5Tick = false;
    bool Flash250Tick = false;
    bool MarkTick = false;
    bool Flash300Tick = false;
    bool KickFrameTick = false;

    // -- per-dart histories (round 0..100, player 0..8, dart 0..3) --------------------------
    Arr3<QString, 100, 8, 3> DartTextHist;
    Arr3<int16, 100, 8, 3> BullsHist;
    Arr3<int16, 100, 8, 3> DoubleBullsHist;
    Arr3<int16, 100, 8, 3> TurnTotalHist;
    Arr3<int16, 100, 8, 3> ScoreHist;
    Arr4<int16, 100, 8, 3, 8> GotchaHist;  // round, shooter, dart, victim
    Arr2<bool, 100, 8> FrozenHist;
    Arr4<bool, 100, 8, 3, 21> ClosedHist;
    Arr4<float, 100, 8, 3, 8> AllScoresHist;  // round, thrower, dart, every player's score
    Arr4<int16, 100, 8, 3, 21> MarksHist;
    Arr3<int16, 100, 8, 20> NumberMapHist;

    // -- '01 ---------------------------------------------------------------------------------
    int16 StartScore01 = 0;
    bool DoubleIn = false, DoubleOut = false, MasterIn = false, MasterOut = false;
    bool Gotcha = false;
    bool Frozen = false;
    bool FrozenAlert = false;
    bool BustThisTurn = false;
    int16 TurnStartScore = 0;
    bool GameCountOn = false;
    Arr<int16, 2> LegsWon, SetsWon;
    int16 LegsBestOf = 0, SetsBestOf = 0;
    bool AlternateStarts = false;
    Arr<QString, 2> GameCountSide1, GameCountSide2;

    // -- Cricket -----------------------------------------------------------------------------
    bool CutThroat = false;
    bool Elimination = false;
    bool MasterCricket = false;
    bool TargetMap = false;
    Arr<bool, 21> NumberClosed;
    Arr2<int16, 8, 21> Marks;
    Arr<int16, 21> NumberMap;  // Cricket: slot 15..21; Bermuda: the target of round 1..13
    Arr<bool, 25> NumberFixed;
    Arr<bool, 8> Eliminated;
    int16 LowestClosedScore = 0;
    Arr<int16, 3> DartMarks;
    int16 CricketPartner = 0, CricketOpponent1 = 0, CricketOpponent2 = 0;
    bool WinnerFound = false;

    // -- shared with Under/Over, Bermuda, Practice, Hunting and Football -----------------------
    int16 UOLives = 0;
    int16 FieldLength = 0;
    int16 KillsNeeded = 0;
    bool RolloverAllowed = false;
    Arr<bool, 8> KillsComplete;
    Arr3<int16, 3, 10, 2> GoodKickPath;
    Arr3<int16, 5, 10, 2> MissKickPath;
    Arr2<int16, 20, 2> BoardNeighbour;
    int16 ExtraPointTarget = 0;
    bool ExtraPointPending = false;
    bool RecoveryDart = false;
    int16 RecoveryNumber = 0;
    bool PuntMode = false;
    int16 DistanceToGoal = 0;
    int16 RoundsInGame = 0;
    bool TurnEndsEarly = false;

    // Under/Over
    Arr<int16, 8> LivesLeft;
    Arr<bool, 8> UOEliminated;
    Arr<int16, 8> PreviousTarget;
    bool UnderFailed = false;
    bool OverFailed = false;
    Arr2<int16, 100, 8> LivesHist;
    Arr2<bool, 100, 8> EliminatedHist;

    // Hunting
    Arr<int16, 8> Kills;
    bool BounceBack = false;
    bool KickbackMiss = false;
    int16 KillsThisTurn = 0;
    int16 ShotChances = 0;
    bool DeerSave = false;
    bool MathHelp = false;
    Arr<QString, 8> RotationNames;
    int16 RotationWrap = 0;
    int16 RotationIndex = 0;
    Arr3<int16, 100, 8, 3> KillsHist;
    Arr3<bool, 100, 8, 3> KillsCompleteHist;
    // Around the Clock
    Arr<int16, 8> ClockHits;  // targets hit so far; 21 wins
    QString ClockGameType;    // the game type last chosen; the rules do not read it
};

// The one instance. Tests start from a fresh one with resetGameState().
extern GameState& G;
void resetGameState();
