#pragma once
// The names the game folders may not use. Time, clocks, threads, files, file systems,
// the environment, leaving the program, randomness, Qt and SDL all reach the game
// through the platform layer, so that the headless backend can run a whole game in
// virtual time and a test says something true about the real program. The build puts
// this header in front of every game source (see zandorik_game_folder in the top
// CMakeLists.txt); a use of one of these names then fails the compile with an error that
// names what to use instead, for example
//
//   error: 'use_plat_UntypedFile_not_fopen' is not a member of 'std'
//
// Qt's and SDL's headers are not on the game folders' include path at all; their
// names are here as well, for a declaration copied in by hand.

// The standard and system headers that declare these names are read first, so that
// their own declarations are not caught; including one of them again later is a no-op.
// The clocks and threads come in through <chrono>, <thread>, <mutex>,
// <condition_variable> and <atomic>, which other headers such as <semaphore> or
// <stop_token> pull in too, so those are read here. The headers that are nothing but
// forbidden names (<filesystem>, <fstream>, <future>, <random>) are not read at all:
// platform/forbidden_headers, first on the game folders' include path, stands in for
// each of them with an error that names the replacement. Reading only these keeps the
// header to about what a game source reads anyway, and quick to precompile.
#include <fcntl.h>
#include <pthread.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Time and clocks: the platform's millisecond counter and time of day.
#define time(...) use_plat_Backend_UtcTimeOfDay_not_time
#define clock(...) use_plat_Backend_TickCount_not_clock
#define gettimeofday(...) use_plat_Backend_UtcTimeOfDay_not_gettimeofday
#define clock_gettime(...) use_plat_Backend_TickCount_not_clock_gettime
#define localtime(...) use_plat_Backend_UtcTimeOfDay_not_localtime
#define gmtime(...) use_plat_Backend_UtcTimeOfDay_not_gmtime
#define system_clock use_plat_Backend_UtcTimeOfDay_not_system_clock
#define steady_clock use_plat_Backend_TickCount_not_steady_clock
#define high_resolution_clock use_plat_Backend_TickCount_not_high_resolution_clock
#define utc_clock use_plat_Backend_UtcTimeOfDay_not_utc_clock
#define file_clock use_plat_Backend_UtcTimeOfDay_not_file_clock

// Threads and sleeping: the game is one thread of handlers; it waits through the
// stopwatch's idle steps and runs later work on the window's timers.
#define thread use_plat_TTimer_not_thread
#define jthread use_plat_TTimer_not_jthread
#define this_thread use_WaitMilliseconds_not_this_thread
#define async(...) use_plat_TTimer_not_async
#define pthread_create(...) use_plat_TTimer_not_pthread_create
#define sleep(...) use_WaitMilliseconds_not_sleep
#define usleep(...) use_WaitMilliseconds_not_usleep
#define nanosleep(...) use_WaitMilliseconds_not_nanosleep

// Files and file systems: the untyped file, and the backend's place for the game's files.
#define fopen(...) use_plat_UntypedFile_not_fopen
#define freopen(...) use_plat_UntypedFile_not_freopen
#define fdopen(...) use_plat_UntypedFile_not_fdopen
#define tmpfile(...) use_plat_UntypedFile_not_tmpfile
#define mkstemp(...) use_plat_UntypedFile_not_mkstemp
#define fstream use_plat_UntypedFile_not_fstream
#define ifstream use_plat_UntypedFile_not_ifstream
#define ofstream use_plat_UntypedFile_not_ofstream
#define filesystem use_plat_Backend_ResolvePath_not_filesystem
#define opendir(...) use_plat_Backend_ResolvePath_not_opendir
#define getcwd(...) use_plat_Backend_ResolvePath_not_getcwd
#define chdir(...) use_plat_Backend_ResolvePath_not_chdir

// The environment: the game reads none; what differs between machines is the backend's.
#define getenv(...) use_plat_Backend_not_getenv
#define secure_getenv(...) use_plat_Backend_not_secure_getenv
#define setenv(...) use_plat_Backend_not_setenv
#define unsetenv(...) use_plat_Backend_not_unsetenv
#define putenv(...) use_plat_Backend_not_putenv

// Leaving the program: closing the main window ends the message loop.
#define exit(...) use_TForm_Close_not_exit
#define _Exit(...) use_TForm_Close_not__Exit
#define quick_exit(...) use_TForm_Close_not_quick_exit
#define abort(...) use_TForm_Close_not_abort
#define atexit(...) use_TForm_Close_not_atexit

// Randomness: the program's one generator, seeded as the game always seeded it.
#define rand(...) use_plat_RandomGenerator_not_rand
#define srand(...) use_plat_RandomGenerator_not_srand
#define drand48(...) use_plat_RandomGenerator_not_drand48
#define random_device use_plat_RandomGenerator_not_random_device
#define mt19937 use_plat_RandomGenerator_not_mt19937
#define mt19937_64 use_plat_RandomGenerator_not_mt19937_64
#define minstd_rand use_plat_RandomGenerator_not_minstd_rand
#define default_random_engine use_plat_RandomGenerator_not_default_random_engine
#define uniform_int_distribution use_plat_RandomGenerator_not_uniform_int_distribution
#define random_shuffle use_plat_RandomGenerator_not_random_shuffle

// Qt's and SDL's names are global, so they turn into names of an empty namespace: a
// declaration as well as a use then fails.
namespace forbidden {}

// Qt: windows, controls, drawing and the event loop are the platform's.
#define QApplication ::forbidden::use_plat_TApplication_not_QApplication
#define QCoreApplication ::forbidden::use_plat_TApplication_not_QCoreApplication
#define QGuiApplication ::forbidden::use_plat_TApplication_not_QGuiApplication
#define QWidget ::forbidden::use_plat_TForm_not_QWidget
#define QMainWindow ::forbidden::use_plat_TForm_not_QMainWindow
#define QDialog ::forbidden::use_plat_TForm_not_QDialog
#define QMessageBox ::forbidden::use_plat_Backend_ShowErrorBox_not_QMessageBox
#define QPushButton ::forbidden::use_plat_TBitBtn_not_QPushButton
#define QLabel ::forbidden::use_plat_TLabel_not_QLabel
#define QMenu ::forbidden::use_plat_TMenuItem_not_QMenu
#define QMenuBar ::forbidden::use_plat_TMainMenu_not_QMenuBar
#define QAction ::forbidden::use_plat_TMenuItem_not_QAction
#define QPainter ::forbidden::use_plat_raster_h_not_QPainter
#define QImage ::forbidden::use_plat_Bitmap_not_QImage
#define QPixmap ::forbidden::use_plat_Bitmap_not_QPixmap
#define QTimer ::forbidden::use_plat_TTimer_not_QTimer
#define QElapsedTimer ::forbidden::use_TStopWatch_not_QElapsedTimer
#define QDateTime ::forbidden::use_plat_Backend_UtcTimeOfDay_not_QDateTime
#define QTime ::forbidden::use_plat_Backend_UtcTimeOfDay_not_QTime
#define QFile ::forbidden::use_plat_UntypedFile_not_QFile
#define QDir ::forbidden::use_plat_Backend_ResolvePath_not_QDir
#define QThread ::forbidden::use_plat_TTimer_not_QThread
#define QRandomGenerator ::forbidden::use_plat_RandomGenerator_not_QRandomGenerator
#define QSoundEffect ::forbidden::use_TPlayerWave_not_QSoundEffect
#define QString ::forbidden::use_std_string_not_QString

// SDL: sound is the wave player's, time the platform's.
#define SDL_Init ::forbidden::use_TPlayerWave_not_SDL_Init
#define SDL_Quit ::forbidden::use_TPlayerWave_not_SDL_Quit
#define SDL_GetTicks ::forbidden::use_plat_Backend_TickCount_not_SDL_GetTicks
#define SDL_GetTicks64 ::forbidden::use_plat_Backend_TickCount_not_SDL_GetTicks64
#define SDL_Delay ::forbidden::use_WaitMilliseconds_not_SDL_Delay
#define SDL_CreateThread ::forbidden::use_plat_TTimer_not_SDL_CreateThread
#define SDL_RWFromFile ::forbidden::use_plat_UntypedFile_not_SDL_RWFromFile
#define SDL_OpenAudioDevice ::forbidden::use_TPlayerWave_not_SDL_OpenAudioDevice
#define SDL_getenv ::forbidden::use_plat_Backend_not_SDL_getenv
#define Mix_OpenAudio ::forbidden::use_TPlayerWave_not_Mix_OpenAudio
#define Mix_LoadWAV ::forbidden::use_TPlayerWave_not_Mix_LoadWAV
#define Mix_LoadWAV_RW ::forbidden::use_TPlayerWave_not_Mix_LoadWAV_RW
#define Mix_PlayChannel ::forbidden::use_TPlayerWave_not_Mix_PlayChannel
#define Mix_PlayChannelTimed ::forbidden::use_TPlayerWave_not_Mix_PlayChannelTimed
#define Mix_HaltChannel ::forbidden::use_TPlayerWave_not_Mix_HaltChannel
#define Mix_Playing ::forbidden::use_TPlayerWave_not_Mix_Playing
