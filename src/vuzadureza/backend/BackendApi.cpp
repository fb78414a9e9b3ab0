#include "vuzadureza/backend/BackendApi.h"

namespace vuzadureza::backend
{

BackendApi& BackendApi::instance()
{
    static BackendApi sInstance;
    return sInstance;
}

} // namespace vuzadureza::backend
