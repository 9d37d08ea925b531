// The precompiled header is built for this file and reused by every target.
