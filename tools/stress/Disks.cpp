/*
 * Makes writes fail in the calling process. SmallDisk mounts a tmpfs in a mount namespace of its
 * own and fills it with a ballast file, or else lowers the limit on file size; makeRoom undoes
 * either. ReadOnlyFolder drops the capability that lets root pass over file modes, then takes away
 * write permission until it is destroyed.
 */
#include "stress/Disks.h"

#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <fstream>

#include "stress/Child.h"

namespace drova::stress {

namespace fs = std::filesystem;

namespace {

bool mountPrivately(const fs::path& folder) {
    // Read before unshare, after which both show as the overflow id until the maps are written.
    const uid_t user = getuid();
    const gid_t group = getgid();
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
        return false;
    }
    // Without privilege, the kernel accepts gid_map only once setgroups is denied.
    std::ofstream("/proc/self/setgroups") << "deny";
    std::ofstream("/proc/self/uid_map") << user << ' ' << user << " 1";
    std::ofstream("/proc/self/gid_map") << group << ' ' << group << " 1";
    return mount("small", folder.c_str(), "tmpfs", 0, "size=32m") == 0;
}

void limitFileSize(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves, so makeRoom can raise it again as far as the hard one.
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace

void heedPermissions() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
    syscall(SYS_capget, &header, rights.data());
    rights[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &header, rights.data());
}

SmallDisk::SmallDisk(const fs::path& folder) : ballast_(folder / "ballast") {
    fs::create_directories(folder);
    isReal_ = mountPrivately(folder);
}

void SmallDisk::fill(int bytesLeft) const {
    if (!isReal_) {
        return limitFileSize(bytesLeft);
    }
    // With 1000000 bytes available and bytesLeft at 4096, the ballast takes 995904.
    const std::uintmax_t room = fs::space(ballast_.parent_path()).available;
    std::ofstream(ballast_) << std::string(room - bytesLeft, 'x');
}

void SmallDisk::makeRoom() const {
    std::error_code ignored;
    fs::remove(ballast_, ignored);
    limitFileSize(RLIM_INFINITY);
}

ReadOnlyFolder::ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
    heedPermissions();
    allowWriting(fs::perm_options::remove);
    require(!std::ofstream(folder_ / "probe"), "The folder could not be made read-only");
}

void ReadOnlyFolder::allowWriting(fs::perm_options change) const {
    std::error_code ignored;
    fs::permissions(folder_, fs::perms::owner_write, change, ignored);
    // A read-only folder stops files being made or removed in it, but not writes to those already
    // there.
    for (const fs::directory_entry& file : fs::directory_iterator(folder_, ignored)) {
        fs::permissions(file, fs::perms::owner_write, change, ignored);
    }
}

} // namespace drova::stress
